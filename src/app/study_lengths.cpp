#include "app/study_lengths.hpp"

#include <algorithm>

namespace fd {

namespace {

// The wall's changes alternate in direction, so at most one lies before the
// main reattachment (the first change to positive): the corner eddy's
// separation. The ones after it are numbered from 2 in pairs, separation k
// before reattachment k, whether or not there is a corner eddy.
std::vector<LengthId> idsOf(const std::vector<WallSignChange>& changes) {
    std::vector<LengthId> ids;
    bool afterMain = false;
    int up = 0, down = 1;
    for (const WallSignChange& c : changes) {
        afterMain = afterMain || c.toPositive;
        if (c.toPositive)
            ids.push_back({true, ++up});
        else
            ids.push_back({false, afterMain ? ++down : 1});
    }
    return ids;
}

}  // namespace

std::string lengthName(const LengthId& id) {
    std::string name = id.toPositive ? "reattachment" : "separation";
    if (id.ordinal > 1) {
        name += ' ';
        name += std::to_string(id.ordinal);
    }
    return name;
}

std::optional<float> lengthOf(const std::vector<WallSignChange>& changes, const LengthId& id) {
    const std::vector<LengthId> ids = idsOf(changes);
    for (std::size_t k = 0; k < ids.size(); ++k)
        if (ids[k] == id) return changes[k].x;
    return std::nullopt;
}

std::vector<LengthId> studyLengths(const std::vector<std::vector<WallSignChange>>& runs) {
    struct Seen {
        LengthId id;
        double sum = 0.0;
        int n = 0;
    };
    std::vector<Seen> seen;
    for (const auto& run : runs) {
        const std::vector<LengthId> ids = idsOf(run);
        for (std::size_t k = 0; k < ids.size(); ++k) {
            auto it = std::find_if(seen.begin(), seen.end(),
                                   [&](const Seen& s) { return s.id == ids[k]; });
            if (it == seen.end()) it = seen.insert(seen.end(), Seen{ids[k]});
            it->sum += run[k].x;
            it->n += 1;
        }
    }
    std::stable_sort(seen.begin(), seen.end(),
                     [](const Seen& a, const Seen& b) { return a.sum / a.n < b.sum / b.n; });
    std::vector<LengthId> ids;
    for (const Seen& s : seen) ids.push_back(s.id);
    return ids;
}

}  // namespace fd
