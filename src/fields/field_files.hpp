// The end-of-solve files on disk: the saved field (SAVEFILE) and the
// variable data files, for the solution driver.
#pragma once

#include "solver/hooks.hpp"

namespace fd {

class DiskFieldFiles final : public FieldFiles {
public:
    void OUTFIELD(const SolverState& s) override;
    void writeData(const SolverState& s, DataKind kind, const std::string& path) override;
};

}  // namespace fd
