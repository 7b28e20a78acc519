#pragma once

// chunkTextForSynthesis: long synthesis input cut into chunks of at most `maxCharacters`
// user-perceived characters, each trimmed of white space and never empty. A cut prefers the last
// white space or break mark (, . ; : ! ? … —) within reach, which stays with the chunk before it;
// a window without one is cut hard. The chunks hold every non-white-space character of the text,
// in order. A limit below 1 is read as 1. Pure; any thread.

#include <string>
#include <string_view>
#include <vector>

namespace korvane::speech {

std::vector<std::string> chunkTextForSynthesis(std::string_view text, int maxCharacters);

}  // namespace korvane::speech
