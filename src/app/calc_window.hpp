// The calculation window as the solver's progress sink: each progress line
// goes on the next row of CALCWIN (which scrolls), the screen is refreshed
// at most every few tens of milliseconds while the solver runs, and ESC asks
// the solver to stop after the current iteration.
#pragma once

#include "solver/hooks.hpp"
#include "ui/windows.hpp"

namespace fd {

class CalcWindowProgress final : public Progress {
public:
    explicit CalcWindowProgress(Windows& w) : w_(w) {}

    void clear() override;
    void line(std::string_view text) override;
    bool stopRequested() override;

private:
    Windows& w_;
};

}  // namespace fd
