#pragma once

// folderIsUsable: whether finished files can be put into a folder. Creates the folder with any
// missing parents, lists it, then asks whether this process may write there; false when creating
// or listing fails (the error is not passed on). Blocks on the file system, so callers on the
// main thread run it on a background queue. Any thread.

#include <filesystem>

namespace korvane {

bool folderIsUsable(const std::filesystem::path& folder);

}  // namespace korvane
