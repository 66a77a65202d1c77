// The one way an unhandled input or output failure leaves the program: the
// failing routine raises FatalIoError, only main() catches it, restores the
// terminal, prints message() on one line to standard error and exits with 1.
#pragma once

#include <stdexcept>
#include <string>

namespace fd {

class FatalIoError : public std::runtime_error {
public:
    // line 0 means "no line number applies".
    FatalIoError(std::string routine, std::string file, std::string cause, int line = 0,
                 std::string field = {});

    const std::string& routine() const { return routine_; }
    const std::string& file() const { return file_; }
    const std::string& cause() const { return cause_; }
    int line() const { return line_; }
    const std::string& field() const { return field_; }

    // "fluxdesk: INPUT: PROB.INP line 27 (NI): "4x" is not an integer"
    std::string message() const { return what(); }
    // The message without "fluxdesk: ROUTINE: ", for a message window:
    // "PROB.INP line 27 (NI): "4x" is not an integer"
    std::string detail() const;

private:
    std::string routine_, file_, cause_;
    int line_;
    std::string field_;
};

}  // namespace fd
