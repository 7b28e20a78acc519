#pragma once

// Paths, texts and colours as the island pane's rows show them. Pure; any thread.

#include <string>

namespace korvane {

// `text` without white space and line breaks at either end.
std::string trimmedText(const std::string& text);

// "#rrggbb" of sRGB components from 0 to 1 (clamped).
std::string hexColorText(double red, double green, double blue);

// The folder that holds `path` ("/a/b/c.png" gives "/a/b"); "/" for a file at the root.
std::string parentFolderPath(const std::string& path);

// A folder's name as the file manager shows it: its last name ("/home/ana/Pictures/" gives
// "Pictures"); "/" for the root; empty for no path.
std::string folderDisplayName(const std::string& path);

}  // namespace korvane
