// Variable data files: one record per interior scalar node (X, Y and the
// variable's values) in the free number layout, for post-processing.
#pragma once

#include <string>

#include "solver/hooks.hpp"
#include "solver/state.hpp"

namespace fd {

// The extension of a kind: ".VEL", ".U", ".V", ".PRS", ".TMP", ".DEN", ".VIS".
const char* dataExtension(DataKind kind);
void writeDataFile(const SolverState& s, DataKind kind, const std::string& path);

}  // namespace fd
