#include "platform/terminal_caps.hpp"

#include <string_view>

namespace fd {

bool colourWanted(const char* noColor, const char* term) {
    if (noColor != nullptr && *noColor != 0) return false;
    return term != nullptr && *term != 0 && std::string_view(term) != "dumb";
}

}  // namespace fd
