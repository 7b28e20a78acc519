#include "tools/wallpaper/catalogue/wallpaper_urls.h"

#include <algorithm>
#include <filesystem>

#include "platform/files/file_url_text.h"
#include "platform/input/pasteboard.h"

namespace korvane {

std::string wallpaperFileUrl(std::string_view path) {
    return platform::fileUrlOf(path);
}

std::optional<std::string> wallpaperFilePath(std::string_view url) {
    auto path = platform::pathFromFileUrl(url);
    if (!path)
        return std::nullopt;
    return std::move(*path).string();
}

namespace {

// Whether an absolute path is already in its lexically normal form: no empty, "." or ".."
// component and no slash at its end. Most pictures' paths are, and normalising one through
// std::filesystem costs far more than this look at it.
bool isLexicallyNormal(std::string_view path) {
    if (path.empty() || path.front() != '/')
        return false;
    if (path.size() == 1)
        return true;
    if (path.back() == '/')
        return false;
    std::size_t start = 1;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view component = path.substr(start, end - start);
        if (component.empty() || component == "." || component == "..")
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string standardizedWallpaperPath(std::string_view url) {
    const auto path = platform::pathFromFileUrl(url);
    if (!path)
        return std::string(url);
    if (isLexicallyNormal(path->native()))
        return path->native();
    std::string normal = path->lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

std::string wallpaperLastComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    if (path == "/")
        return "/";
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string_view wallpaperPathExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return {};
    return name.substr(dot + 1);
}

std::string_view wallpaperNameWithoutExtension(std::string_view name) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return name;
    return name.substr(0, dot);
}

}  // namespace korvane
