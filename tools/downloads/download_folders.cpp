#include "tools/downloads/download_folders.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace korvane {
namespace {

constexpr std::array<std::string_view, 5> kPartialExtensions = {"crdownload", "download", "part",
                                                                "partial", "opdownload"};
constexpr std::array<std::string_view, 4> kIgnoredExtensions = {"tmp", "temp", "!ut", "aria2"};

// The entry of `set` (lower case) that the text after the last dot of `name` is, in any case;
// none without a dot. Compared in place: the list calls this for every file of every folder.
template <std::size_t N>
std::optional<std::string_view> extensionIn(std::string_view name,
                                            const std::array<std::string_view, N>& set) {
    const auto dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::string_view extension = name.substr(dot + 1);
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (std::string_view candidate : set) {
        if (candidate.size() == extension.size() &&
            std::equal(extension.begin(), extension.end(), candidate.begin(),
                       [&](char a, char b) { return lower(a) == b; }))
            return candidate;
    }
    return std::nullopt;
}

bool contains(const auto& set, std::string_view value) {
    return std::find(set.begin(), set.end(), value) != set.end();
}

std::string_view trimmedLine(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string standardizedPath(std::string_view path) {
    // Most paths are standard already (a watched folder and a name): they skip the normalizing.
    const bool plain = path.starts_with('/') && path.find("//") == std::string_view::npos &&
                       path.find("/./") == std::string_view::npos &&
                       path.find("/../") == std::string_view::npos && !path.ends_with("/.") &&
                       !path.ends_with("/..") && (path.size() == 1 || !path.ends_with('/'));
    if (plain)
        return std::string(path);
    std::string normal = std::filesystem::path(path).lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    return normal;
}

std::string lastPathComponent(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string parentPath(std::string_view path) {
    const std::string standard = standardizedPath(path);
    const auto slash = standard.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : standard.substr(0, slash);
}

std::vector<std::string> watchedFolderPaths(const std::vector<std::string>& stored,
                                            std::string_view fallback, std::string_view home) {
    std::vector<std::string> kept;
    for (const std::string& entry : stored) {
        std::string_view text = trimmedLine(entry);
        if (text.empty())
            continue;
        std::string expanded(text);
        if (text == "~" || text.starts_with("~/"))
            expanded = std::string(home) + std::string(text.substr(1));
        if (!expanded.starts_with('/'))
            continue;
        std::string path = standardizedPath(expanded);
        if (!contains(kept, path))
            kept.push_back(std::move(path));
    }
    if (kept.empty())
        kept.push_back(standardizedPath(fallback));
    return kept;
}

std::vector<std::string> addingWatchedFolder(std::string_view folder,
                                             const std::vector<std::string>& stored,
                                             std::string_view fallback, std::string_view home) {
    std::vector<std::string> paths = watchedFolderPaths(stored, fallback, home);
    std::string path = standardizedPath(folder);
    if (!contains(paths, path))
        paths.push_back(std::move(path));
    return paths;
}

std::vector<std::string> removingWatchedFolder(std::string_view folder,
                                               const std::vector<std::string>& stored,
                                               std::string_view fallback, std::string_view home) {
    std::vector<std::string> paths = watchedFolderPaths(stored, fallback, home);
    const std::string path = standardizedPath(folder);
    std::vector<std::string> left;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(left),
                 [&](const std::string& p) { return p != path; });
    return left.empty() ? paths : left;
}

std::optional<std::string> partialDownloadExtension(std::string_view name) {
    const auto extension = extensionIn(name, kPartialExtensions);
    if (!extension || name.size() <= extension->size() + 1)
        return std::nullopt;
    return std::string(*extension);
}

std::string finalDownloadName(std::string_view name) {
    if (!partialDownloadExtension(name))
        return std::string(name);
    return std::string(name.substr(0, name.rfind('.')));
}

bool isIgnoredDownloadName(std::string_view name) {
    // "Icon\r" holds a folder's custom icon where folders are copied from other systems.
    if (name.empty() || name.front() == '.' || name == "Icon\r")
        return true;
    return extensionIn(name, kIgnoredExtensions).has_value();
}

}  // namespace korvane
