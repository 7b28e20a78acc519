#include "speech/asr/vocabulary/string_similarity.h"

#include <algorithm>

#include "core/text/unicode_text.h"
#include "speech/string_utils.h"

namespace korvane::speech {

double stringSimilarity(std::string_view a, std::string_view b) {
    const auto left = StringUtils::characters(lowerCased(a));
    const auto right = StringUtils::characters(lowerCased(b));
    const std::size_t longer = std::max(left.size(), right.size());
    if (longer == 0)
        return 1.0;
    return 1.0 - static_cast<double>(StringUtils::editDistance(left, right)) /
                     static_cast<double>(longer);
}

}  // namespace korvane::speech
