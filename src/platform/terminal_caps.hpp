// What the terminal can show, decided from the environment alone.
#pragma once

namespace fd {

// Colour unless NO_COLOR is set to a non-empty value (the NO_COLOR
// convention: an empty value counts as unset) or TERM is unset, empty or
// "dumb". Arguments are the variables' values, nullptr when unset.
bool colourWanted(const char* noColor, const char* term);

}  // namespace fd
