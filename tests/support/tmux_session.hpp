// A detached tmux server on a private socket (in a scratch directory, so
// nothing is left behind) running one shell script in a pane of a given size, for tests of programs on a real terminal. The
// server is killed when the object goes. Reads poll the pane until the
// text wanted shows (about 10 s at most), so no test depends on timing.
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/command_output.hpp"
#include "support/scratch_dir.hpp"

namespace fd::test {

inline bool haveTmux() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

// The characters of a UTF-8 text (a pane line), so that columns can be
// counted whatever the characters' byte lengths.
inline std::u32string codePoints(const std::string& s) {
    std::u32string out;
    for (std::size_t k = 0; k < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[k]);
        const int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t cp = len == 1 ? b : b & (0x3F >> (len - 1));
        for (int i = 1; i < len && k + i < s.size(); ++i) cp = (cp << 6) | (s[k + i] & 0x3F);
        out += cp;
        k += len;
    }
    return out;
}

// Braille cells with at least one dot.
inline int brailleCells(const std::vector<std::string>& lines) {
    int n = 0;
    for (const std::string& l : lines)
        for (char32_t c : codePoints(l)) n += c > 0x2800 && c <= 0x28FF;
    return n;
}

class TmuxSession {
public:
    // The script must not contain single quotes.
    TmuxSession(int cols, int rows, const std::string& script) {
        char dir[] = "/tmp/fd_tmux_XXXXXX";
        dir_ = ::mkdtemp(dir) ? dir : "/tmp";
        socket_ = dir_ + "/socket";
        std::ofstream(dir_ + "/tmux.conf") << "set -g status off\nset -g default-terminal screen\n";
        run("-f " + dir_ + "/tmux.conf new-session -d -s t -x " + std::to_string(cols) + " -y " +
            std::to_string(rows) + " 'ulimit -c 0; " + script + "'");
    }
    ~TmuxSession() {
        run("kill-server");
        std::system(("rm -rf " + dir_).c_str());
    }

    // A scratch directory removed with the session.
    const std::string& dir() const { return dir_; }

    // tmux key names (Up, F2, Escape, C-c) or literal text.
    void keys(const std::string& names) { run("send-keys -t t " + names); }
    void resize(int cols, int rows) {
        run("resize-window -t t -x " + std::to_string(cols) + " -y " + std::to_string(rows));
    }

    std::vector<std::string> pane() const {
        std::vector<std::string> lines;
        std::stringstream ss(commandOutput(tmux() + " capture-pane -p -t t"));
        for (std::string line; std::getline(ss, line);) lines.push_back(line);
        return lines;
    }
    // A tmux format of the pane, for example "#{pane_title}".
    std::string format(const std::string& fmt) const {
        std::string out = commandOutput(tmux() + " display-message -p -t t '" + fmt + "'");
        if (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    std::string paneText() const {
        std::string all;
        for (const std::string& l : pane()) all += l + "\n";
        return all;
    }

    // True once the pane shows the text (the waits are long: a loaded machine
    // runs the program slowly, and a wait that succeeds ends at once).
    bool waitFor(const std::string& text, int ms = 30000) const {
        for (int tries = 0; tries < ms / 50; ++tries) {
            if (paneText().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    // A key that ends a wait for any key: one typed just as the wait begins
    // may be discarded as typed ahead, so it is typed again (up to five
    // times) until the pane shows what comes after the wait.
    bool pressUntil(const std::string& key, const std::string& text) {
        for (int tries = 0; tries < 5; ++tries) {
            keys(key);
            if (waitFor(text, 2000)) return true;
        }
        return false;
    }
    // True once the file exists and is not empty.
    bool waitForFile(const std::string& path) const {
        for (int tries = 0; tries < 200; ++tries) {
            if (!readFile(path).empty()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

private:
    std::string tmux() const { return "LC_ALL=C.UTF-8 tmux -u -S " + socket_; }
    void run(const std::string& args) const {
        std::system((tmux() + " " + args + " >/dev/null 2>&1").c_str());
    }

    std::string dir_, socket_;
};

}  // namespace fd::test
