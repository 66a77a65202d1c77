// One formatted output line, composed piece by piece from the number layouts
// of common/format. Position 1 is the line-control character; tab(n) moves
// to position n, so the next character shows in window column n - 2. Moving
// back and writing again overwrites, moving beyond the end fills with blanks.
//
//   LineFmt().put(" R > ").tab(33).put("[ Default ").put(fmtSci(v, 10, 2))
#pragma once

#include <string>
#include <string_view>

namespace fd {

class LineFmt {
public:
    LineFmt& put(std::string_view text);
    LineFmt& tab(int position);
    const std::string& str() const { return line_; }

private:
    std::string line_;
    std::size_t pos_ = 0;  // 0-based index of the next character
};

}  // namespace fd
