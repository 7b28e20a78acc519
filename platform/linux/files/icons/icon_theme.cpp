#include "platform/linux/files/icons/icon_theme.h"

#include <charconv>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <set>
#include <system_error>

#include "platform/linux/files/key_file_lines.h"
#include "platform/linux/files/xdg_data_folders.h"

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

// An index.theme is a few kilobytes, large themes a few hundred; more is no index.
constexpr std::uintmax_t kIndexSizeLimit = 1024 * 1024;
// Themes visited for one lookup, inherited ones included.
constexpr int kThemesPerLookup = 8;
constexpr const char* kIconExtensions[] = {".png", ".svg", ".xpm"};

std::vector<std::string> iconThemeList(std::string_view value) {
    std::vector<std::string> items;
    while (!value.empty()) {
        const auto comma = value.find(',');
        const std::string_view item = keyFileTrimmed(value.substr(0, comma));
        if (!item.empty())
            items.emplace_back(item);
        value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
    }
    return items;
}

int iconThemeNumber(std::string_view value, int fallback) {
    int number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    return error == std::errc() && end == value.data() + value.size() ? number : fallback;
}

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

bool matchesSize(const IconThemeIndex::Directory& dir, int size, int scale) {
    if (dir.scale != scale)
        return false;
    if (dir.type == "Fixed")
        return dir.size == size;
    if (dir.type == "Scalable")
        return dir.minSize <= size && size <= dir.maxSize;
    return dir.size - dir.threshold <= size && size <= dir.size + dir.threshold;
}

int sizeDistance(const IconThemeIndex::Directory& dir, int size, int scale) {
    const int wanted = size * scale;
    const auto outside = [wanted, &dir](int low, int high) {
        if (wanted < low * dir.scale)
            return low * dir.scale - wanted;
        if (wanted > high * dir.scale)
            return wanted - high * dir.scale;
        return 0;
    };
    if (dir.type == "Fixed")
        return std::abs(dir.size * dir.scale - wanted);
    if (dir.type == "Scalable")
        return outside(dir.minSize, dir.maxSize);
    return outside(dir.size - dir.threshold, dir.size + dir.threshold);
}

}  // namespace

IconThemeIndex parseIconThemeIndex(std::string_view text) {
    IconThemeIndex index;
    std::vector<std::string> listed;
    std::map<std::string, IconThemeIndex::Directory, std::less<>> sections;
    forEachKeyFileEntry(
        text, [&](std::string_view section, std::string_view key, std::string_view value) {
            if (section == "Icon Theme") {
                if (key == "Directories" || key == "ScaledDirectories")
                    for (std::string& dir : iconThemeList(value))
                        listed.push_back(std::move(dir));
                else if (key == "Inherits")
                    index.inherits = iconThemeList(value);
                return;
            }
            IconThemeIndex::Directory& dir = sections[std::string(section)];
            if (key == "Size")
                dir.size = iconThemeNumber(value, 0);
            else if (key == "Scale")
                dir.scale = iconThemeNumber(value, 1);
            else if (key == "MinSize")
                dir.minSize = iconThemeNumber(value, -1);
            else if (key == "MaxSize")
                dir.maxSize = iconThemeNumber(value, -1);
            else if (key == "Threshold")
                dir.threshold = iconThemeNumber(value, 2);
            else if (key == "Type")
                dir.type = std::string(value);
        });
    std::set<std::string, std::less<>> seen;
    for (const std::string& name : listed) {
        const auto found = sections.find(name);
        // A directory without a size of its own is no directory of icons.
        if (found == sections.end() || found->second.size <= 0 || !seen.insert(name).second)
            continue;
        IconThemeIndex::Directory dir = found->second;
        dir.path = name;
        if (dir.minSize <= 0)
            dir.minSize = dir.size;
        if (dir.maxSize <= 0)
            dir.maxSize = dir.size;
        index.directories.push_back(std::move(dir));
    }
    return index;
}

IconTheme::IconTheme(std::string theme, std::vector<fs::path> bases, std::vector<fs::path> pixmaps)
    : theme_(std::move(theme)), bases_(std::move(bases)), pixmaps_(std::move(pixmaps)) {}

std::vector<fs::path> IconTheme::xdgBaseFolders() {
    std::vector<fs::path> folders;
    if (const char* home = std::getenv("HOME"); home && *home && fs::path(home).is_absolute())
        folders.push_back(fs::path(home) / ".icons");
    for (const fs::path& data : xdgDataFolders())
        folders.push_back(data / "icons");
    return folders;
}

std::vector<fs::path> IconTheme::xdgPixmapFolders() {
    std::vector<fs::path> folders;
    for (const fs::path& data : xdgDataFolders())
        folders.push_back(data / "pixmaps");
    return folders;
}

const IconTheme::Theme* IconTheme::theme(const std::string& name) {
    if (const auto known = themes_.find(name); known != themes_.end())
        return known->second ? &*known->second : nullptr;
    std::optional<Theme> read;
    // A theme's name is one folder name: never a way up or across.
    if (!name.empty() && name.find('/') == std::string::npos && name != "." && name != "..") {
        for (const fs::path& base : bases_) {
            const fs::path root = base / name;
            std::error_code error;
            if (!fs::is_directory(root, error))
                continue;
            if (!read) {
                const fs::path indexFile = root / "index.theme";
                if (!isRegularFile(indexFile) ||
                    fs::file_size(indexFile, error) > kIndexSizeLimit || error)
                    continue;
                std::ifstream in(indexFile, std::ios::binary);
                const std::string text(std::istreambuf_iterator<char>(in), {});
                read = Theme{{}, parseIconThemeIndex(text)};
            }
            read->roots.push_back(root);
        }
    }
    const auto stored = themes_.emplace(name, std::move(read)).first;
    return stored->second ? &*stored->second : nullptr;
}

std::optional<fs::path> IconTheme::lookup(const Theme& theme, std::string_view name, int size,
                                          int scale) const {
    const auto fileIn = [&](const IconThemeIndex::Directory& dir) -> std::optional<fs::path> {
        for (const fs::path& root : theme.roots)
            for (const char* extension : kIconExtensions) {
                const fs::path file = root / dir.path / (std::string(name) + extension);
                if (isRegularFile(file))
                    return file;
            }
        return std::nullopt;
    };
    for (const IconThemeIndex::Directory& dir : theme.index.directories)
        if (matchesSize(dir, size, scale))
            if (auto file = fileIn(dir))
                return file;
    std::optional<fs::path> closest;
    int closestDistance = INT_MAX;
    for (const IconThemeIndex::Directory& dir : theme.index.directories) {
        const int distance = sizeDistance(dir, size, scale);
        if (distance >= closestDistance)
            continue;
        if (auto file = fileIn(dir)) {
            closest = std::move(file);
            closestDistance = distance;
        }
    }
    return closest;
}

std::optional<fs::path> IconTheme::inTheme(const std::string& name, std::string_view icon, int size,
                                           int scale, int& themesLeft) {
    if (themesLeft <= 0)
        return std::nullopt;
    --themesLeft;
    const Theme* found = theme(name);
    if (!found)
        return std::nullopt;
    if (auto file = lookup(*found, icon, size, scale))
        return file;
    // Copied, since reading an inherited theme may add to the map.
    const std::vector<std::string> parents = found->index.inherits;
    for (const std::string& parent : parents)
        if (auto file = inTheme(parent, icon, size, scale, themesLeft))
            return file;
    return std::nullopt;
}

std::optional<fs::path> IconTheme::find(std::string_view name, int size, int scale) {
    if (name.empty())
        return std::nullopt;
    if (name.front() == '/')
        return isRegularFile(fs::path(name)) ? std::optional<fs::path>(fs::path(name))
                                             : std::nullopt;
    // An icon name never names a folder; an old entry's name may carry its file's extension.
    if (name.find('/') != std::string_view::npos || name == "." || name == "..")
        return std::nullopt;
    std::string icon(name);
    for (const char* extension : kIconExtensions)
        if (icon.size() > 4 && icon.ends_with(extension))
            icon.resize(icon.size() - 4);
    int themesLeft = kThemesPerLookup;
    if (auto file = inTheme(theme_, icon, size, scale, themesLeft))
        return file;
    int hicolorLeft = 1;
    if (theme_ != "hicolor")
        if (auto file = inTheme("hicolor", icon, size, scale, hicolorLeft))
            return file;
    for (const fs::path& folder : pixmaps_)
        for (const char* extension : kIconExtensions)
            if (const fs::path file = folder / (icon + extension); isRegularFile(file))
                return file;
    return std::nullopt;
}

}  // namespace korvane::platform
