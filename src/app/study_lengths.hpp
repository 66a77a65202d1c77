// The lengths a study follows from run to run: each is one direction of the
// wall's sign changes of U and its place among them, counted from the main
// bubble's reattachment ("reattachment", the first change to positive U),
// so that it stays the same length when a finer grid or another value
// finds a corner eddy before it ("separation") or a second bubble after it
// ("separation 2", "reattachment 2"), and neither is taken for the other.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "problem/reattachment.hpp"

namespace fd {

struct LengthId {
    bool toPositive = true;  // the reverse flow ends there: a reattachment
    int ordinal = 1;         // 1: the first of its direction from the step

    friend bool operator==(const LengthId&, const LengthId&) = default;
};

// "reattachment", "separation", "reattachment 2" (the second) ...
std::string lengthName(const LengthId& id);

// The length id names in one run's list, if there.
std::optional<float> lengthOf(const std::vector<WallSignChange>& changes, const LengthId& id);

// Every id found in any of the runs, ordered by where the runs put them
// (the mean x over the runs that have it).
std::vector<LengthId> studyLengths(const std::vector<std::vector<WallSignChange>>& runs);

}  // namespace fd
