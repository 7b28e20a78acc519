#include "speech/diarization/offline/vbx_output.h"

#include <set>

namespace korvane::speech {

std::int64_t VBxOutput::priorClusterCount() const {
    if (pi.empty())
        return numClusters;
    std::int64_t count = 0;
    for (const double prior : pi) {
        if (prior > 1e-7)
            ++count;
    }
    return count;
}

std::int64_t VBxOutput::argmaxClusterCount() const {
    std::set<std::size_t> winners;
    for (const auto& row : gamma) {
        if (row.empty())
            continue;
        std::size_t best = 0;
        for (std::size_t s = 1; s < row.size(); ++s) {
            if (row[s] > row[best])
                best = s;
        }
        winners.insert(best);
    }
    if (winners.empty())
        return priorClusterCount();
    return static_cast<std::int64_t>(winners.size());
}

}  // namespace korvane::speech
