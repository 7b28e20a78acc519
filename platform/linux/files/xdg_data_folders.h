#pragma once

// The process's XDG data folders, the first winning: $XDG_DATA_HOME (else ~/.local/share), then
// each of $XDG_DATA_DIRS (else /usr/local/share and /usr/share); relative ones are left out.

#include <filesystem>
#include <vector>

namespace korvane::platform {

std::vector<std::filesystem::path> xdgDataFolders();

}  // namespace korvane::platform
