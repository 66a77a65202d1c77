#include "solver/report_file.hpp"

#include <cerrno>
#include <cstring>

#include "common/fatal_error.hpp"

namespace fd {

namespace {
constexpr const char* ROUTINE = "CONTRO";
}

ReportFile::ReportFile(std::string path, Mode mode) : path_(std::move(path)) {
    if (mode == Mode::Fresh) {
        fresh_ = std::make_unique<FileOut>(path_, ROUTINE);
        return;
    }
    appended_.open(path_, std::ios::binary | std::ios::app);
    if (!appended_) fail(std::string("cannot open for appending: ") + std::strerror(errno));
}

ReportFile::~ReportFile() {
    if (appended_.is_open()) appended_.close();
}

void ReportFile::line(std::string_view text) {
    if (fresh_) {
        fresh_->line(text);
        return;
    }
    appended_.write(text.data(), static_cast<std::streamsize>(text.size()));
    appended_.write("\r\n", 2);
    if (!appended_) fail(std::string("write failed: ") + std::strerror(errno));
}

void ReportFile::close() {
    if (closed_) return;
    closed_ = true;
    if (fresh_) {
        fresh_->commit();
        return;
    }
    appended_.close();
    if (appended_.fail()) fail(std::string("close failed: ") + std::strerror(errno));
}

void ReportFile::fail(const std::string& what) { throw FatalIoError(ROUTINE, path_, what); }

}  // namespace fd
