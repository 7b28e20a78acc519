#pragma once

// Small text helpers the transcribers share.

#include <cstddef>
#include <string>
#include <string_view>

namespace korvane {

// `text` without the white space and line ends at its two ends (ASCII ones and the Unicode space
// separators, next line, line and paragraph separators); inner white space stays.
std::string trimmedTranscript(std::string_view text);

// The number of Unicode scalars in UTF-8 `text` (malformed bytes count one each).
std::size_t scalarCount(std::string_view text);

}  // namespace korvane
