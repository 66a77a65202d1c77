// The report file of a solve: opened new (replacing an older report once it
// is closed) or for appending to the report of the run being continued.
// Lines end with CR LF. A failure to open, write or close raises FatalIoError.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "common/file_out.hpp"

namespace fd {

class ReportFile {
public:
    enum class Mode { Fresh, Append };

    ReportFile(std::string path, Mode mode);
    ~ReportFile();  // unclosed: a fresh report is discarded, an appended one kept
    ReportFile(const ReportFile&) = delete;
    ReportFile& operator=(const ReportFile&) = delete;

    void line(std::string_view text);
    void close();  // keeps the file

    const std::string& path() const { return path_; }

private:
    [[noreturn]] void fail(const std::string& what);
    std::string path_;
    std::unique_ptr<FileOut> fresh_;  // Mode::Fresh: written aside, renamed at close
    std::ofstream appended_;          // Mode::Append
    bool closed_ = false;
};

}  // namespace fd
