// An X server of our own for tests of programs in a real X terminal: Xvfb
// on a free display number (it tells the number through -displayfd), the
// programs started on it, keys typed through XTEST (xdotool) and
// screenshots (ImageMagick import) read back as RGB pixels. Everything
// started is ended when the object goes. Waits poll with generous limits.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/command_output.hpp"

namespace fd::test {

inline bool haveCommand(const std::string& name) {
    return std::system(("command -v " + name + " >/dev/null 2>&1").c_str()) == 0;
}

// A screenshot: 8-bit RGB, rows top down.
struct Rgb {
    int r, g, b;
};
struct Shot {
    int width = 0, height = 0;
    std::vector<unsigned char> data;
    Rgb at(int x, int y) const {
        const std::size_t k = 3 * (static_cast<std::size_t>(y) * width + x);
        return {data[k], data[k + 1], data[k + 2]};
    }
};

// A binary PPM (P6, maxval 255) as ImageMagick writes it.
inline Shot readPpm(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxval = 0;
    Shot s;
    in >> magic >> s.width >> s.height >> maxval;
    in.get();
    if (magic != "P6" || maxval != 255 || s.width <= 0 || s.height <= 0) return {};
    s.data.resize(3 * static_cast<std::size_t>(s.width) * s.height);
    in.read(reinterpret_cast<char*>(s.data.data()), static_cast<std::streamsize>(s.data.size()));
    if (!in) return {};
    return s;
}

struct WindowBox {
    int x = 0, y = 0, width = 0, height = 0;
};

class XDisplay {
public:
    // A screen of width x height pixels.
    explicit XDisplay(int width = 1024, int height = 768) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        const std::string fdText = std::to_string(fds[1]);
        server_ = spawn(
            {"Xvfb", "-displayfd", fdText, "-screen", "0",
             std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
            false);
        ::close(fds[1]);
        std::string number;
        for (int tries = 0; tries < 400 && number.find('\n') == std::string::npos; ++tries) {
            pollfd p{fds[0], POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            char buf[16];
            const ssize_t n = ::read(fds[0], buf, sizeof buf);
            if (n <= 0) break;
            number.append(buf, static_cast<std::size_t>(n));
        }
        ::close(fds[0]);
        const std::size_t end = number.find('\n');
        if (end != std::string::npos) {
            name_ = ":";
            name_.append(number, 0, end);
            // Clients are taken once the server answers one.
            if (!eventuallyTrue([&] {
                    return command("xwininfo -root").find("(the root window)") != std::string::npos;
                }))
                name_.clear();
        }
    }
    ~XDisplay() {
        for (auto it = children_.rbegin(); it != children_.rend(); ++it) stop(*it);
        if (server_ > 0) stop(server_);
    }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool ok() const { return !name_.empty(); }
    const std::string& name() const { return name_; }

    // Starts a program on the display; what it says on standard output and
    // error goes to the log file, if one is named.
    void start(const std::vector<std::string>& argv, const std::string& log = "/dev/null") {
        children_.push_back(spawn(argv, true, log));
    }

    // Output of a command run with DISPLAY set to ours.
    std::string command(const std::string& cmd) const {
        return commandOutput("DISPLAY=" + name_ + " " + cmd + " 2>/dev/null");
    }

    // Starts an X terminal (or any program with one window of that title)
    // and waits for its window. A client that could not connect (a server
    // of another test ending on the same display number can take the
    // socket file with it) is started again, up to three times.
    WindowBox startWindow(const std::vector<std::string>& argv, const std::string& title,
                          const std::string& log = "/dev/null") {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const pid_t pid = spawn(argv, true, log);
            children_.push_back(pid);
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (std::chrono::steady_clock::now() < end) {
                const WindowBox b = mappedWindow(title);
                if (b.width > 1) return b;
                if (::waitpid(pid, nullptr, WNOHANG) == pid) break;  // gave up: start it again
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        return {};
    }

    // Where the window of that title is, once it is mapped (0 x 0 if not
    // within a minute: a loaded machine can take long to start an xterm).
    WindowBox window(const std::string& title) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < end) {
            const WindowBox b = mappedWindow(title);
            if (b.width > 1) return b;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    // A key typed at the window under the pointer, put inside the box first.
    void key(const WindowBox& b, const std::string& name) const {
        command("xdotool mousemove " + std::to_string(b.x + b.width / 2) + " " +
                std::to_string(b.y + b.height / 2) + " key " + name);
    }

    // The window of that title takes a new size in pixels.
    void resize(const std::string& title, int width, int height) const {
        command("xdotool search --name " + title + " windowsize %@ " + std::to_string(width) + " " +
                std::to_string(height));
    }

    Shot screenshot(const std::string& dir) const {
        const std::string path = dir + "/shot.ppm";
        std::remove(path.c_str());
        command("import -window root -depth 8 " + path);
        return readPpm(path);
    }

private:
    WindowBox mappedWindow(const std::string& title) const {
        const std::string info = command("xwininfo -name " + title);
        if (info.find("IsViewable") == std::string::npos) return {};
        return parseWindowInfo(info);
    }

    template <typename F>
    static bool eventuallyTrue(const F& condition) {
        for (int tries = 0; tries < 400; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    static WindowBox parseWindowInfo(const std::string& text) {
        WindowBox b;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            auto value = [&](const char* label, int& v) {
                const auto at = line.find(label);
                if (at != std::string::npos)
                    v = std::atoi(line.c_str() + at + std::string(label).size());
            };
            value("Absolute upper-left X:", b.x);
            value("Absolute upper-left Y:", b.y);
            value("Width:", b.width);
            value("Height:", b.height);
        }
        return b;
    }

    pid_t spawn(const std::vector<std::string>& argv, bool onDisplay,
                const std::string& log = "/dev/null") const {
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        const std::string display = name_;
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(null, 0);
            ::dup2(out >= 0 ? out : null, 1);
            ::dup2(out >= 0 ? out : null, 2);
            if (onDisplay) ::setenv("DISPLAY", display.c_str(), 1);
            ::execvp(args[0], args.data());
            ::_exit(127);
        }
        return pid;
    }

    static void stop(pid_t pid) {
        ::kill(pid, SIGTERM);
        for (int tries = 0; tries < 100; ++tries) {
            if (::waitpid(pid, nullptr, WNOHANG) == pid) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }

    pid_t server_ = -1;
    std::string name_;
    std::vector<pid_t> children_;
};

// The screen once it has stopped changing.
inline Shot steady(const XDisplay& x, const std::string& dir) {
    Shot last = x.screenshot(dir);
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Shot now = x.screenshot(dir);
        if (now.width > 0 && now.data == last.data) return now;
        last = std::move(now);
    }
    return last;
}

// The shell line an X terminal runs: the program in dir as a user starts
// it (the terminal's own graphics, colours on), its exit status left in
// dir/exit, and the terminal kept open after it.
inline std::string programScript(const std::string& dir) {
    return "cd " + dir + "; unset NO_COLOR FLUXDESK_GRAPHICS; " FD_BINARY "; echo $? > " + dir +
           "/exit; exec sleep 600";
}

// The steps of a user in FLUXDESK, each key typed by key(name): from the
// main menu, solve the example in dir and go past its last lines to the
// View menu; from there, the streamline plot with the answers offered; from
// the View menu, back to the main menu and out (Yes). The key past the
// solve waits for its last file (the example's temperature data, written
// just before the prompt, whose wait drops any key typed earlier): a slow
// solve's screen can rest while it writes its files.
inline void solveAndView(const auto& key, const std::string& dir) {
    key("s");
    for (int tries = 0; tries < 1200 && !std::filesystem::exists(dir + "/RESULT.TMP"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    key("space");
    key("v");
}
inline void streamlinePlot(const auto& key) {
    key("s");
    key("Return");
    key("Return");
}
inline void quitFromTheViewMenu(const auto& key) {
    key("m");
    key("End");
    key("Return");
    key("Return");
}

// Polls a condition for up to 20 seconds.
inline bool eventually(const auto& condition) {
    for (int tries = 0; tries < 400; ++tries) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

// A plot discards the keys typed before it waits, and a key typed as the
// picture goes up may be one of them: press again (each second, up to a
// minute) until the condition holds.
inline bool pressUntil(const auto& press, const auto& condition) {
    for (int presses = 0; presses < 60; ++presses) {
        press();
        for (int tries = 0; tries < 20; ++tries) {
            if (condition()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    return false;
}

// Pixels of a screenshot that look like a colour of the PC palette.
inline bool lightRed(Rgb p) { return p.r > 200 && p.g < 150 && p.b < 150; }
inline bool yellow(Rgb p) { return p.r > 180 && p.g > 180 && p.b < 120; }
inline bool white(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 200; }

inline int countIn(const Shot& s, int x0, int y0, int x1, int y1, bool (*is)(Rgb)) {
    int n = 0;
    for (int y = std::max(y0, 0); y < std::min(y1, s.height); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, s.width); ++x) n += is(s.at(x, y));
    return n;
}

// Waits for a screenshot with more than least pixels of a kind in the
// window; false when none comes.
inline bool showsPixels(const XDisplay& x, const std::string& dir, const WindowBox& w,
                        bool (*is)(Rgb), int least, Shot& shot) {
    return eventually([&] {
        shot = x.screenshot(dir);
        return countIn(shot, w.x, w.y, w.x + w.width, w.y + w.height, is) > least;
    });
}

inline bool samePixels(const Shot& a, const Shot& b, const WindowBox& w) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = w.y; y < std::min(w.y + w.height, a.height); ++y)
        for (int x = w.x; x < std::min(w.x + w.width, a.width); ++x) {
            const Rgb p = a.at(x, y), q = b.at(x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b) return false;
        }
    return true;
}

}  // namespace fd::test
