#include "assistant/answers/answer_table_layout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvane {

double AnswerTableLayout::minimumWidth(double longestWord) {
    return std::min(longestWord, kLongestWordCap) + kCellSideInsets;
}

std::vector<double> AnswerTableLayout::columnWidths(const std::vector<double>& natural,
                                                    const std::vector<double>& minimums,
                                                    std::optional<double> width) {
    const std::size_t columns = minimums.size();
    std::vector<double> preferred(columns);
    for (std::size_t c = 0; c < columns; ++c)
        preferred[c] = std::max(c < natural.size() ? natural[c] : 0.0, minimums[c]);
    if (!width || !std::isfinite(*width) || *width <= 0)
        return preferred;
    const double preferredSum = std::accumulate(preferred.begin(), preferred.end(), 0.0);
    const double minimumSum = std::accumulate(minimums.begin(), minimums.end(), 0.0);
    if (*width >= preferredSum)
        return preferred;
    std::vector<double> widths(columns);
    if (*width <= minimumSum) {
        for (std::size_t c = 0; c < columns; ++c)
            widths[c] = minimums[c] * *width / minimumSum;
        return widths;
    }
    // Here preferredSum > width > minimumSum, so the wishes above the minimums are positive.
    const double wishes = preferredSum - minimumSum;
    for (std::size_t c = 0; c < columns; ++c)
        widths[c] = minimums[c] + (*width - minimumSum) * (preferred[c] - minimums[c]) / wishes;
    return widths;
}

}  // namespace korvane
