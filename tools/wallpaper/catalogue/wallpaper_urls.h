#pragma once

// The URL and path texts the wallpaper tools work with. Every picture and folder is named by a
// file URL ("file:///home/ann/Pictures/Sea%20View.heic"); two name the same picture or folder
// exactly when their standardised paths are equal texts (letter case counts). Pure functions,
// any thread.

#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// The file URL of an absolute path.
std::string wallpaperFileUrl(std::string_view path);
// The path a file URL names, percent-decoded; none for any other URL.
std::optional<std::string> wallpaperFilePath(std::string_view url);
inline bool isWallpaperFileUrl(std::string_view url) {
    return wallpaperFilePath(url).has_value();
}
// A file URL's path with "." and ".." steps resolved and no separator at its end ("/" stays);
// for a URL that names no local file, the URL text itself, which no file path equals.
std::string standardizedWallpaperPath(std::string_view url);

// A path's last component ("/a/Sea View.heic" gives "Sea View.heic"; "/" gives "/").
std::string wallpaperLastComponent(std::string_view path);
// A name's extension after its last "." ("Sea View.heic" gives "heic"); empty when it has none,
// and for a name that only begins with one (".hidden").
std::string_view wallpaperPathExtension(std::string_view name);
// The name without its extension and the "." before it.
std::string_view wallpaperNameWithoutExtension(std::string_view name);

}  // namespace korvane
