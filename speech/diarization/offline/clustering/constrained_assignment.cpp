#include "speech/diarization/offline/clustering/constrained_assignment.h"

#include <cmath>
#include <limits>
#include <map>

#include "speech/app_logger.h"
#include "speech/diarization/metrics/optimal_assignment.h"

namespace korvane::speech {

namespace {

constexpr std::int64_t kNoCluster = -2;

const AppLogger& assignmentLogger() {
    static const AppLogger* logger = new AppLogger("ConstrainedAssignment");
    return *logger;
}

}  // namespace

std::vector<std::int64_t> constrainedAssignment(const std::vector<std::vector<double>>& scores,
                                                const std::vector<std::int64_t>& chunkIndices) {
    std::vector<std::int64_t> assignments(scores.size(), kNoCluster);
    const std::size_t count = std::min(scores.size(), chunkIndices.size());
    if (scores.size() != chunkIndices.size()) {
        assignmentLogger().warning(
            "constrainedAssignment: {} score rows for {} chunk indices; the rows past {} get no "
            "cluster",
            scores.size(), chunkIndices.size(), count);
    }
    std::size_t columns = 0;
    bool ragged = false;
    for (std::size_t i = 0; i < count; ++i) {
        ragged = ragged || (i > 0 && scores[i].size() != scores[0].size());
        columns = std::max(columns, scores[i].size());
    }
    if (ragged)
        assignmentLogger().warning(
            "constrainedAssignment: score rows of unequal length; missing scores count as none");

    std::map<std::int64_t, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < count; ++i)
        groups[chunkIndices[i]].push_back(i);
    for (const auto& [chunk, members] : groups) {
        std::vector<std::vector<double>> group;
        group.reserve(members.size());
        for (const std::size_t i : members) {
            std::vector<double> row = scores[i];
            // A missing score is NaN, which the solver ranks below every real one.
            row.resize(columns, std::numeric_limits<double>::quiet_NaN());
            group.push_back(std::move(row));
        }
        const auto columnsChosen = maximumScoreAssignment(group);
        for (std::size_t m = 0; m < members.size(); ++m) {
            const std::int64_t column = columnsChosen[m];
            const std::size_t i = members[m];
            if (column >= 0 && static_cast<std::size_t>(column) < scores[i].size())
                assignments[i] = column;
        }
    }
    return assignments;
}

}  // namespace korvane::speech
