#include "tools/wallpaper/catalogue/wallpaper_path_lists.h"

#include <algorithm>
#include <random>
#include <set>

#include "core/text/ascii_text.h"
#include "tools/wallpaper/catalogue/wallpaper_image_names.h"
#include "tools/wallpaper/catalogue/wallpaper_urls.h"

namespace korvane {

namespace {

// Blanks and line breaks around a stored text, as a user's hand or a chooser may leave them.
std::string_view trimmedWallpaperPath(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

// The stored text as an absolute path: "~" and "~/..." in the home folder, and a relative text
// taken there too.
std::string absoluteWallpaperPath(std::string_view text, std::string_view home) {
    if (text == "~")
        return std::string(home);
    if (text.starts_with("~/"))
        return std::string(home) + std::string(text.substr(1));
    if (text.starts_with('/'))
        return std::string(text);
    return std::string(home) + "/" + std::string(text);
}

// The normalised list as standardised paths, in stored order, each once.
std::vector<std::string> normalizedWallpaperPaths(const std::vector<std::string>& stored,
                                                  std::string_view home) {
    std::vector<std::string> paths;
    std::set<std::string, std::less<>> seen;
    for (const std::string& text : stored) {
        const std::string_view trimmed = trimmedWallpaperPath(text);
        if (trimmed.empty())
            continue;
        std::string path =
            standardizedWallpaperPath(wallpaperFileUrl(absoluteWallpaperPath(trimmed, home)));
        if (seen.insert(path).second)
            paths.push_back(std::move(path));
    }
    return paths;
}

std::vector<std::string> wallpaperUrlsOfPaths(const std::vector<std::string>& paths) {
    std::vector<std::string> urls;
    urls.reserve(paths.size());
    for (const std::string& path : paths)
        urls.push_back(wallpaperFileUrl(path));
    return urls;
}

std::vector<std::string> removingWallpaperPath(std::string_view url,
                                               const std::vector<std::string>& stored,
                                               std::string_view home) {
    std::vector<std::string> paths = normalizedWallpaperPaths(stored, home);
    const std::string removed = standardizedWallpaperPath(url);
    std::erase(paths, removed);
    return paths;
}

}  // namespace

std::vector<std::string> wallpaperFolderUrls(const std::vector<std::string>& stored,
                                             std::string_view home) {
    return wallpaperUrlsOfPaths(normalizedWallpaperPaths(stored, home));
}

std::vector<std::string> wallpaperPictureUrls(const std::vector<std::string>& stored,
                                              std::string_view home) {
    return wallpaperUrlsOfPaths(normalizedWallpaperPaths(stored, home));
}

std::vector<WallpaperItem> addedWallpaperItems(const std::vector<std::string>& stored,
                                               std::string_view home,
                                               const platform::FileTypes& types,
                                               const WallpaperFileExists& fileExists) {
    std::vector<WallpaperItem> items;
    for (const std::string& path : normalizedWallpaperPaths(stored, home)) {
        const std::string name = wallpaperLastComponent(path);
        if (!isWallpaperImageName(name, types))
            continue;
        std::string url = wallpaperFileUrl(path);
        if (!fileExists(url))
            continue;
        items.push_back(WallpaperItem{.url = std::move(url),
                                      .thumbnail = std::nullopt,
                                      .name = std::string(wallpaperNameWithoutExtension(name)),
                                      .kind = WallpaperItem::Kind::picture});
    }
    return items;
}

std::vector<std::string> mergingWallpaperPictures(const std::vector<std::string>& picked,
                                                  const std::vector<std::string>& stored,
                                                  std::string_view home) {
    std::vector<std::string> merged;
    for (const std::string& url : picked)
        merged.push_back(standardizedWallpaperPath(url));
    const std::set<std::string, std::less<>> fresh(merged.begin(), merged.end());
    for (std::string& path : normalizedWallpaperPaths(stored, home)) {
        if (!fresh.contains(path))
            merged.push_back(std::move(path));
    }
    return normalizedWallpaperPaths(merged, home);
}

std::vector<std::string> removingWallpaperFolder(std::string_view url,
                                                 const std::vector<std::string>& stored,
                                                 std::string_view home) {
    return removingWallpaperPath(url, stored, home);
}

std::vector<std::string> removingWallpaperPicture(std::string_view url,
                                                  const std::vector<std::string>& stored,
                                                  std::string_view home) {
    return removingWallpaperPath(url, stored, home);
}

std::optional<WallpaperItem> randomWallpaperPick(
    const std::vector<WallpaperItem>& items,
    const std::vector<std::optional<std::string>>& current) {
    if (items.empty())
        return std::nullopt;
    std::set<std::string, std::less<>> shown;
    for (const auto& url : current) {
        if (url)
            shown.insert(standardizedWallpaperPath(*url));
    }
    std::vector<const WallpaperItem*> pool;
    for (const WallpaperItem& item : items) {
        if (!shown.contains(standardizedWallpaperPath(item.url)))
            pool.push_back(&item);
    }
    if (pool.empty()) {
        for (const WallpaperItem& item : items)
            pool.push_back(&item);
    }
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> draw(0, pool.size() - 1);
    return *pool[draw(generator)];
}

std::vector<std::string> updatedReplacedPictures(const std::vector<std::string>& replaced,
                                                 std::string_view pick,
                                                 const std::optional<std::string>& previous) {
    std::vector<std::string> updated = replaced;
    if (previous) {
        const std::string previousPath = standardizedWallpaperPath(*previous);
        const bool listed = std::any_of(updated.begin(), updated.end(), [&](const auto& url) {
            return standardizedWallpaperPath(url) == previousPath;
        });
        if (!listed)
            updated.push_back(*previous);
    }
    const std::string pickPath = standardizedWallpaperPath(pick);
    std::erase_if(updated, [&](const std::string& url) {
        return standardizedWallpaperPath(url) == pickPath;
    });
    return updated;
}

bool isSystemManagedWallpaper(std::string_view url) {
    const std::string path = standardizedWallpaperPath(url);
    // The desktop's own wallpaper definitions: the XML backgrounds GNOME, Cinnamon and MATE step
    // through themselves (slideshows, light-and-dark and timed sets such as
    // /usr/share/backgrounds/gnome/adwaita-timed.xml), which are no picture to put back.
    if (asciiLowercased(path).ends_with(".xml"))
        return true;
    // Debian's default desktop (desktop-base), whose links follow the distribution's active
    // theme: /usr/share/desktop-base/active-theme/..., /usr/share/images/desktop-base/....
    return path.find("/share/desktop-base/") != std::string::npos ||
           path.find("/share/images/desktop-base/") != std::string::npos;
}

}  // namespace korvane
