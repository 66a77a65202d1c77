#include "ui/edit_lines.hpp"

#include <fstream>

#include "common/fatal_error.hpp"
#include "common/file_in.hpp"
#include "common/file_out.hpp"
#include "ui/trim.hpp"

namespace fd {

EditLines readEditLines(const std::string& path) {
    std::ifstream in;
    openRegularFile(in, path, "EDITFILE");
    EditLines lines;
    std::string line;
    while (lines.size() < EDIT_MAX_LINES && std::getline(in, line)) {
        if (line.ends_with('\r')) line.pop_back();
        line.resize(EDIT_LINE_LENGTH, ' ');
        lines.push_back(std::move(line));
    }
    if (lines.empty()) lines.emplace_back(EDIT_LINE_LENGTH, ' ');
    return lines;
}

void writeEditLines(const std::string& path, const EditLines& lines) {
    FileOut out(path, "EDITFILE");
    for (const std::string& line : lines) out.line(trimRight(line));
    out.commit();
}

}  // namespace fd
