#include "ui/line_format.hpp"

namespace fd {

LineFmt& LineFmt::put(std::string_view text) {
    if (line_.size() < pos_ + text.size()) line_.resize(pos_ + text.size(), ' ');
    line_.replace(pos_, text.size(), text);
    pos_ += text.size();
    return *this;
}

LineFmt& LineFmt::tab(int position) {
    pos_ = position > 1 ? static_cast<std::size_t>(position - 1) : 0;
    if (line_.size() < pos_) line_.resize(pos_, ' ');
    return *this;
}

}  // namespace fd
