// A fresh temporary folder that a test works in: the current directory
// while the ScratchDir lives, removed afterwards. Also a reader for the text
// files the program writes (every line ended by CR LF).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_dir.hpp"

namespace fd::test {

class ScratchDir {
public:
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    TempDir dir_;
    CurrentDirIn in_{dir_.path()};
};

inline std::string readFile(const std::filesystem::path& p) { return readBytes(p.string()); }

// The lines of a file whose every line ends with CR LF; a line that ends
// otherwise is returned with a marker so that the comparison fails.
inline std::vector<std::string> readCrLfLines(const std::filesystem::path& p) {
    const std::string text = readFile(p);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("<no CR LF>" + text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

}  // namespace fd::test
