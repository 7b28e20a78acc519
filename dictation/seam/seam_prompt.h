#pragma once

// The system prompt with which the seam pass asks a language model how a dictated fragment joins
// the text around the caret: one answer line "SEP=<none|space> CASE=<keep|upper|lower>
// END=<keep|drop>". A constant text; safe from any thread.

#include <string_view>

namespace korvane {

std::string_view seamArbitrationPrompt();

}  // namespace korvane
