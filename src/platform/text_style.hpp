// PC text attributes as terminal styles (SGR sequences).
//
// Colour: the attribute's foreground (bits 0-3) and background (bits 4-6)
// become ANSI colours. The PC order (black, blue, green, cyan, red, magenta,
// brown, light grey) differs from the ANSI order (black, red, green, yellow,
// blue, magenta, cyan, white), so indices are translated; foregrounds 8-15
// use the bright colours 90-97. Bit 7 (blink on the PC) selects a bright
// background 100-107, as the PC shows it with blinking switched off: a
// blinking screen helps no one and every terminal can show 16 backgrounds.
//
// Monochrome (NO_COLOR, a terminal without colour): bold for an intense
// foreground (bit 3), reverse video for a light grey background (the PC's
// highlight attributes 112, 120, 121), plain otherwise.
#pragma once

#include <cstdint>
#include <string>

namespace fd {

// A style the terminal can be in; NO_STYLE when it is not known.
inline constexpr int NO_STYLE = -1;

// The style an attribute is shown in. Attributes that look the same share a
// style, so switching between them costs nothing.
int styleOf(std::uint8_t attr, bool colour);

// Appends the SGR sequence that changes the terminal from style `from` to
// `to`, naming only what differs (all of it after a reset when `from` is
// NO_STYLE). Appends nothing when they are equal.
void appendStyleChange(int from, int to, bool colour, std::string& out);

}  // namespace fd
