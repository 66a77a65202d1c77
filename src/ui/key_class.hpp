// Keys as the window library sees them: the PC key code from the device plus
// its class. Classes are bit values so that a caller can test a set of them.
#pragma once

#include <optional>

#include "platform/device.hpp"

namespace fd {

// Key classes.
inline constexpr int KC_FUNCTION = 0;   // F1-F10 and the other function keys
inline constexpr int KC_PRINTABLE = 2;  // printable characters
inline constexpr int KC_NUMERIC = 3;    // digits, signs, point: "-" to "9" and "+"
inline constexpr int KC_ENTER = 4;
inline constexpr int KC_EDIT = 8;  // cursor and editing keys
inline constexpr int KC_ESC = 16;
inline constexpr int KC_CONTROL = 32;  // other control characters
inline constexpr int KC_ALT = 64;      // Alt combinations
inline constexpr int KC_NUL = 128;     // extended code 0

// Codes of the keys the library acts on (extended scan codes where noted).
namespace keycode {
inline constexpr int BACKSPACE = 8;
inline constexpr int TAB = 9;
inline constexpr int ENTER = 13;
inline constexpr int ESC = 27;
inline constexpr int F1 = 59;     // extended
inline constexpr int F2 = 60;     // extended
inline constexpr int F5 = 63;     // extended
inline constexpr int HOME = 71;   // extended
inline constexpr int UP = 72;     // extended
inline constexpr int PGUP = 73;   // extended
inline constexpr int LEFT = 75;   // extended
inline constexpr int RIGHT = 77;  // extended
inline constexpr int END = 79;    // extended
inline constexpr int DOWN = 80;   // extended
inline constexpr int PGDN = 81;   // extended
inline constexpr int INS = 82;    // extended
inline constexpr int DEL = 83;    // extended
}  // namespace keycode

struct Key {
    int code = 0;
    int cls = 0;
    bool extended = false;
    bool is(int c, bool ext) const { return code == c && extended == ext; }
};

// The class of a key, from the first matching row of the class table; empty
// for a key that no row takes (the key reader beeps and waits on).
std::optional<int> keyClass(PcKey k);

}  // namespace fd
