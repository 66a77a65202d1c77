#include "ui/frame.hpp"

#include <algorithm>
#include <string>

namespace fd {

void RESETBKG(Windows& w, int background, int second) {
    w.CLRWIN(background);
    w.FILLWIN(background, 176);
    if (second != 0) w.CLRWIN(second);
}

int SETITLE(Windows& w, int window, std::string_view title) {
    WinGeom g;
    if (w.WINGEOM(window, g) != WinStatus::Ok) return 1;
    const int L = g.right - g.left - 1;
    if (L < 1) return 1;
    std::string line(80, ' ');
    // Title start S (from 1); a title too long for the border starts at 1.
    const int S = std::max(1, static_cast<int>((L - static_cast<int>(title.size())) * 0.5));
    const std::size_t room = line.size() - static_cast<std::size_t>(S - 1);
    line.replace(static_cast<std::size_t>(S - 1), std::min(title.size(), room),
                 title.substr(0, room));
    line[0] = '[';
    line[static_cast<std::size_t>(L - 1)] = ']';
    return TITLE(w, window, std::string_view(line).substr(0, static_cast<std::size_t>(L)), 0, 0,
                 112);
}

int TITLE(Windows& w, int window, std::string_view text, int place, int align, int attr) {
    return w.WINTITLE(window, text, place, align, attr) == WinStatus::Ok ? 0 : 1;
}

}  // namespace fd
