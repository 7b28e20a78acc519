#pragma once

// How alike two texts are, for matching recognised words against vocabulary terms: both
// lower-cased and compared as user-perceived characters; 1 - edit distance / length of the
// longer, and 1 when both are empty. Pure function; any thread.

#include <string_view>

namespace korvane::speech {

double stringSimilarity(std::string_view a, std::string_view b);

}  // namespace korvane::speech
