#pragma once

// The desktop's default applications for a file type, as the freedesktop mimeapps.list files name
// them: the "[Default Applications]" entries of the user's and the system's lists, read in the
// order the desktop reads them (the configuration folders, then the data folders' applications
// folders; in each folder the current desktop's own list before the common one), each naming
// desktop-entry ids separated by ';'. Reads small files; any thread.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct MimeAppsFolders {
    // The configuration folders, the first winning: $XDG_CONFIG_HOME, then $XDG_CONFIG_DIRS.
    std::vector<std::filesystem::path> config;
    // The data folders, the first winning: $XDG_DATA_HOME, then $XDG_DATA_DIRS.
    std::vector<std::filesystem::path> data;
    // The desktops of $XDG_CURRENT_DESKTOP, lower-cased, in its order ("gnome", "xfce").
    std::vector<std::string> desktops;
};

// The process's folders and desktops, with the XDG defaults where a variable is unset.
MimeAppsFolders mimeAppsFoldersFromEnvironment();

// The desktop-entry ids ("org.gnome.Calendar.desktop") named as defaults for `mimeType`, the
// preferred first and each once; empty when no list names one.
std::vector<std::string> defaultApplicationIDs(std::string_view mimeType,
                                               const MimeAppsFolders& folders);

}  // namespace korvane::platform
