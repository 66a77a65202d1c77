#include "platform/terminal_device.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include "common/fatal_error.hpp"
#include "platform/size_notice.hpp"
#include "platform/terminal_caps.hpp"
#include "platform/terminal_guard.hpp"
#include "platform/tty.hpp"

namespace fd {

namespace {

constexpr int IN = STDIN_FILENO, OUT = STDOUT_FILENO;

// Alternate screen (saves the cursor), autowrap off.
constexpr std::string_view ENTER = "\x1b[?1049h\x1b[?7l";
// CAN first: a signal may cut a sequence of ours short, and CAN ends it.
// Then default colours, the default cursor shape, cursor on, autowrap on,
// and the user's screen and cursor back.
constexpr std::string_view RESTORE = "\x18\x1b[0m\x1b[0 q\x1b[?25h\x1b[?7h\x1b[?1049l";

bool deviceOpen = false;  // one terminal device per process

[[noreturn]] void fail(const char* what) { throw FatalIoError("CONSOLE", "terminal", std::string(what) + ": " + std::strerror(errno)); }

}  // namespace

TerminalDevice::TerminalDevice()
    : colour_(colourWanted(std::getenv("NO_COLOR"), std::getenv("TERM"))), renderer_(colour_) {
    if (deviceOpen) throw std::logic_error("only one TerminalDevice at a time");
    if (!isatty(IN) || !isatty(OUT))
        throw FatalIoError("CONSOLE", "terminal", "standard input and output must be a terminal");
    if (tcgetattr(IN, &original_) != 0) fail("tcgetattr");
    if (pipe2(resizePipe_, O_NONBLOCK | O_CLOEXEC) != 0) fail("pipe");
    deviceOpen = open_ = true;
    terminal_guard::install(resizePipe_[1]);
    try {
        enter();
    } catch (...) {
        close();
        throw;
    }
}

TerminalDevice::~TerminalDevice() { close(); }

void TerminalDevice::close() {
    if (!open_) return;
    open_ = false;
    if (!suspended_) leave();
    terminal_guard::uninstall();
    ::close(resizePipe_[0]);
    ::close(resizePipe_[1]);
    deviceOpen = false;
}

void TerminalDevice::enter() {
    terminal_guard::arm(IN, OUT, original_, RESTORE);
    const termios raw = rawSettings(original_);
    if (tcsetattr(IN, TCSAFLUSH, &raw) != 0) fail("tcsetattr");
    send(ENTER);
    onResize();
}

// Never throws: it runs on the way out, also while an error unwinds.
void TerminalDevice::leave() {
    terminal_guard::disarm();
    try {
        writeAll(OUT, RESTORE);
    } catch (const FatalIoError&) {
        // The terminal is gone; there is nothing left to restore.
    }
    tcsetattr(IN, TCSANOW, &original_);
}

void TerminalDevice::suspend() {
    if (!open_ || suspended_) return;
    leave();
    suspended_ = true;
}

void TerminalDevice::resume() {
    if (!open_ || !suspended_) return;
    suspended_ = false;
    enter();
}

long long TerminalDevice::nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void TerminalDevice::send(std::string_view bytes) { writeAll(OUT, bytes); }

void TerminalDevice::flush(bool force) {
    if (!open_ || suspended_) return;
    if (!limiter_.allow(nowMs(), force)) return;
    out_.clear();
    if (!tooSmall_) renderer_.frame(screen_, out_);
    if (bellPending_) out_ += '\a';
    bellPending_ = false;
    if (!out_.empty()) send(out_);
}

// A size check after every SIGWINCH and on entering: a new size repaints
// everything, a size below 80 x 25 shows the request to enlarge instead.
void TerminalDevice::onResize() {
    const WindowSize size = windowSize(OUT);
    // A terminal that cannot tell its size is taken to be large enough.
    tooSmall_ = size.cols > 0 && (size.cols < SCREEN_COLS || size.rows < SCREEN_ROWS);
    renderer_.invalidate();
    if (tooSmall_)
        send(sizeNotice(size.cols, size.rows));
    else
        flush(true);
}

std::optional<PcKey> TerminalDevice::readKey(int timeoutMs) {
    flush(timeoutMs != 0);
    const long long deadline = timeoutMs < 0 ? -1 : nowMs() + timeoutMs;
    for (;;) {
        if (!keys_.empty()) {
            const PcKey k = keys_.front();
            keys_.pop_front();
            return k;
        }
        const long long now = nowMs();
        if (deadline >= 0 && now >= deadline && timeoutMs != 0) return std::nullopt;
        long long wait = deadline < 0 ? -1 : deadline - now;
        const int escWait = decoder_.msUntilTimeout(now);
        if (escWait >= 0 && (wait < 0 || escWait < wait)) wait = escWait;
        waitForInput(static_cast<int>(wait));
        if (timeoutMs == 0 && keys_.empty()) return std::nullopt;
    }
}

void TerminalDevice::waitForInput(int waitMs) {
    pollfd fds[2] = {{IN, POLLIN, 0}, {resizePipe_[0], POLLIN, 0}};
    if (::poll(fds, 2, waitMs) < 0) {
        if (errno == EINTR) return;
        fail("poll");
    }
    if (fds[1].revents & POLLIN) {
        char drain[64];
        while (::read(resizePipe_[0], drain, sizeof drain) > 0) {
        }
        if (!suspended_) onResize();
    }
    std::vector<KeyEvent> events;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) readInput(events);
    decoder_.tick(nowMs(), events);
    for (const KeyEvent& e : events) {
        if (e.unmappable) bellPending_ = true;
        else if (!tooSmall_) keys_.push_back(e.key);
    }
    if (bellPending_) flush(true);
}

void TerminalDevice::readInput(std::vector<KeyEvent>& events) {
    char buf[256];
    const ssize_t n = ::read(IN, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (n < 0) fail("read");
    if (n == 0) throw FatalIoError("GETKEY", "terminal", "end of input");
    decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)), nowMs(), events);
}

}  // namespace fd
