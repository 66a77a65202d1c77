#include "common/file_out.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "common/fatal_error.hpp"

namespace fd {

namespace {

std::string tempNameFor(const std::string& path) {
    std::filesystem::path p(path);
    std::string name(1, '.');
    name += p.filename().string();
    name += ".part";
    return (p.parent_path() / name).string();
}

}  // namespace

FileOut::FileOut(std::string path, std::string routine)
    : path_(std::move(path)), tmp_(tempNameFor(path_)), routine_(std::move(routine)) {
    out_.open(tmp_, std::ios::binary | std::ios::trunc);
    if (!out_) fail(std::string("cannot create: ") + std::strerror(errno));
}

FileOut::~FileOut() {
    if (!done_) {
        out_.close();
        std::error_code ec;
        std::filesystem::remove(tmp_, ec);
    }
}

void FileOut::bytes(std::string_view data) {
    out_.write(data.data(), static_cast<std::streamsize>(data.size()));
    if (!out_) fail(std::string("write failed: ") + std::strerror(errno));
}

void FileOut::line(std::string_view text) {
    bytes(text);
    bytes("\r\n");
}

void FileOut::commit() {
    out_.flush();
    out_.close();
    if (out_.fail()) fail(std::string("write failed: ") + std::strerror(errno));
    std::error_code ec;
    std::filesystem::rename(tmp_, path_, ec);
    if (ec) fail("cannot replace the file: " + ec.message());
    done_ = true;
}

void FileOut::fail(const std::string& what) {
    done_ = false;
    throw FatalIoError(routine_, path_, what);
}

}  // namespace fd
