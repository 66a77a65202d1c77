// A fresh directory under the system's temporary folder for one test,
// removed with everything in it when the test ends. CurrentDirIn also makes
// it the current directory for the test and puts the old one back.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace fd::test {

class TempDir {
public:
    TempDir() {
        static std::atomic<int> count{0};
        const std::string name =
            "fluxdesk-test-" + std::to_string(::getpid()) + "-" + std::to_string(count++);
        path_ = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(std::string_view name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class CurrentDirIn {
public:
    explicit CurrentDirIn(const std::filesystem::path& dir)
        : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~CurrentDirIn() { std::filesystem::current_path(old_); }
    CurrentDirIn(const CurrentDirIn&) = delete;
    CurrentDirIn& operator=(const CurrentDirIn&) = delete;

private:
    std::filesystem::path old_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fd::test
