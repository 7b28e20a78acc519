#pragma once

// The user's own wallpaper sources as the settings store them, two lists of path texts:
// "wallpaperPictures" (pictures added one by one) and "wallpaperFolders" (folders whose pictures
// make one collection each), and the pure functions that turn them into URLs and items, add to
// them and take from them; with three small decisions of applying pictures: which picture a
// shuffle picks, a display's list of pictures a pick replaced, and which pictures the system
// manages itself (never put back by undo nor placed anew).
//
// A stored text may be absolute, begin with "~" (the home folder) and carry blanks or line breaks
// around it. Normalising a list, for every text in order: trim it (an empty one is dropped),
// expand "~", make it absolute (a relative text is taken in the home folder), take its
// standardised path (wallpaper_urls.h), and drop it when an earlier entry has the same path. The
// result keeps the stored order. Pure functions, any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/wallpaper/catalogue/wallpaper_item.h"

namespace korvane {

namespace platform {
class FileTypes;
}

// Whether a file (or folder) is at a URL's path.
using WallpaperFileExists = std::function<bool(const std::string& url)>;

// The stored texts of folders, and of pictures, normalised into file URLs.
std::vector<std::string> wallpaperFolderUrls(const std::vector<std::string>& stored,
                                             std::string_view home);
std::vector<std::string> wallpaperPictureUrls(const std::vector<std::string>& stored,
                                              std::string_view home);

// The items of the pictures the user added: the normalised pictures that pass the image test and
// exist (the existence test runs only for image names), in stored order; each named after its
// file without the extension.
std::vector<WallpaperItem> addedWallpaperItems(const std::vector<std::string>& stored,
                                               std::string_view home,
                                               const platform::FileTypes& types,
                                               const WallpaperFileExists& fileExists);

// The stored picture paths after the user picked `picked` (URLs of images): the picked ones
// first, in picked order, then the earlier ones that are not among them; normalised, so the list
// never holds a picture twice.
std::vector<std::string> mergingWallpaperPictures(const std::vector<std::string>& picked,
                                                  const std::vector<std::string>& stored,
                                                  std::string_view home);

// The stored list, normalised, less every entry with the URL's standardised path.
std::vector<std::string> removingWallpaperFolder(std::string_view url,
                                                 const std::vector<std::string>& stored,
                                                 std::string_view home);
std::vector<std::string> removingWallpaperPicture(std::string_view url,
                                                  const std::vector<std::string>& stored,
                                                  std::string_view home);

// A random item (an unbiased draw), preferring one that no display of `current` shows; any item
// when every one is on screen; none for no items.
std::optional<WallpaperItem> randomWallpaperPick(
    const std::vector<WallpaperItem>& items,
    const std::vector<std::optional<std::string>>& current);

// A display's list of pictures its pick replaced, after `pick` went on it over `previous`:
// `previous` is added unless already there, and `pick` is never in the list.
std::vector<std::string> updatedReplacedPictures(const std::vector<std::string>& replaced,
                                                 std::string_view pick,
                                                 const std::optional<std::string>& previous);

// Whether the picture belongs to the desktop's own wallpaper machinery: the XML backgrounds the
// desktop steps through itself (slideshows, light-and-dark and timed sets), and the distribution's
// default desktop under a data folder's "desktop-base" (Debian's, whose links follow its active
// theme). Such a picture is never put back by undo nor placed anew. The pictures the desktop
// merely ships (its "backgrounds" and "wallpapers" folders, the system catalogue's) are not.
bool isSystemManagedWallpaper(std::string_view url);

}  // namespace korvane
