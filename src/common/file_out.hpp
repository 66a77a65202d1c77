// A file that replaces another is written to a temporary name in the same
// folder and renamed over the old one only when it is complete, so a failed
// write never destroys the previous file. Text lines end with CR LF.
#pragma once

#include <fstream>
#include <string>
#include <string_view>

namespace fd {

class FileOut {
public:
    // routine names the operation in the diagnostic of a failure.
    FileOut(std::string path, std::string routine);
    ~FileOut();  // an uncommitted file is discarded; the old one stays
    FileOut(const FileOut&) = delete;
    FileOut& operator=(const FileOut&) = delete;

    void bytes(std::string_view data);
    void line(std::string_view text);  // text + CR LF
    // Closes and renames over the target; raises FatalIoError on failure.
    void commit();

    const std::string& path() const { return path_; }

private:
    void fail(const std::string& what);
    std::string path_, tmp_, routine_;
    std::ofstream out_;
    bool done_ = false;
};

}  // namespace fd
