#pragma once

// Paths that come from a hub listing are untrusted: they become file names under the models
// folder. A safe repository path is relative, made of "/"-separated components none of which is
// empty, "." or "..", and holds no NUL and no backslash. Pure; any thread.

#include <string_view>

namespace korvane::speech {

bool isSafeRepoPath(std::string_view path);

}  // namespace korvane::speech
