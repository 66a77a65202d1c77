// A bad option of a headless command: the text names the option and lists
// the choices; the command prints it and exits with status 2.
#pragma once

#include <stdexcept>

namespace fd {

class OptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace fd
