#pragma once

// The wallpaper tools' image test, which looks at names only (it neither opens the file nor checks
// that it is there): a name counts as a picture when it does not begin with "." (hidden entries
// are left out) and its extension names a picture type in the desktop's shared MIME database (a
// name without a known extension fails). Pure; any thread the file types answer on.

#include <string_view>

namespace korvane {

namespace platform {
class FileTypes;
}

// `name` is a file's name, not its path.
bool isWallpaperImageName(std::string_view name, const platform::FileTypes& types);

}  // namespace korvane
