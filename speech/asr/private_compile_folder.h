#pragma once

// makePrivateCompileFolder: a new folder, "<prefix>-XXXXXX" inside the user's private temporary
// folder, for one model package compiled at load time. Compiled models are kept out of shared
// temporary paths, where another user could plant or read them.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace korvane::speech {

Result<std::filesystem::path> makePrivateCompileFolder(std::string_view prefix);

}  // namespace korvane::speech
