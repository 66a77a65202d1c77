// The node fields a contour or profile plot can show, as the field chooser
// names them (VAR_U .. VAR_VIS): the field, the title passed to the plot and
// the positions its values lie at (metres): U on the x faces, V on the y
// faces, the others at the scalar nodes.
#pragma once

#include <string>

#include "solver/state.hpp"

namespace fd {

struct PlotField {
    const Field& F;
    std::string title;
    const Line& XC;
    const Line& YC;
};

// var is one of VAR_U .. VAR_VIS of the field chooser.
PlotField plotField(const SolverState& s, int var);

}  // namespace fd
