// File name patterns of the file dialogs: "*" matches any run of
// characters, "?" any one character, all else itself, ignoring ASCII case
// (names typed in capitals find the files written in small letters). A
// pattern ending in ".*" also matches names without a dot ("*.*" is every
// file), as the file dialogs expect. A leading "." must be matched by a "."
// in the pattern, so hidden files stay hidden.
#pragma once

#include <string_view>

namespace fd {

bool wildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace fd
