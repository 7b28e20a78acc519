#include "platform/linux/files/desktop_entries.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <system_error>

namespace korvane::platform {

namespace fs = std::filesystem;

namespace {

// Desktop entries are a few kilobytes; a larger file is no entry.
constexpr std::uintmax_t kEntryEntrySizeLimit = 256 * 1024;

std::string entryFolded(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

std::string_view entryTrimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The file name of Exec='s first word, quoted or not.
std::string entryProgramOf(std::string_view exec) {
    exec = entryTrimmed(exec);
    std::string word;
    if (!exec.empty() && exec.front() == '"') {
        const auto end = exec.find('"', 1);
        word = std::string(exec.substr(1, end == std::string_view::npos ? exec.npos : end - 1));
    } else {
        word = std::string(exec.substr(0, exec.find_first_of(" \t")));
    }
    return fs::path(word).filename().string();
}

void entryCollect(const fs::path& folder, const std::string& prefix, int depth,
                  std::set<std::string>& seen, std::vector<DesktopEntry>& entries) {
    std::error_code error;
    fs::directory_iterator it(folder, error);
    if (error || depth > 4)
        return;
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error)
            return;
        const fs::path path = it->path();
        const std::string file = path.filename().string();
        if (it->is_directory(error)) {
            entryCollect(path, prefix + file + "-", depth + 1, seen, entries);
            continue;
        }
        if (path.extension() != ".desktop" || !it->is_regular_file(error))
            continue;
        std::string id = prefix + path.stem().string();
        if (!seen.insert(id).second)
            continue;  // an earlier folder's entry of that id wins, shown or hidden
        if (it->file_size(error) > kEntryEntrySizeLimit || error)
            continue;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto entry = parseDesktopEntry(std::move(id), text.str()))
            entries.push_back(std::move(*entry));
    }
}

}  // namespace

std::optional<DesktopEntry> parseDesktopEntry(std::string id, std::string_view text) {
    DesktopEntry entry{.id = std::move(id)};
    bool inMainGroup = false;
    bool application = false;
    bool hidden = false;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = entryTrimmed(text.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        if (line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (!inMainGroup || equals == std::string_view::npos)
            continue;
        const std::string_view key = entryTrimmed(line.substr(0, equals));
        const std::string_view value = entryTrimmed(line.substr(equals + 1));
        if (key == "Type")
            application = value == "Application";
        else if (key == "Name")
            entry.name = std::string(value);
        else if (key == "Hidden")
            hidden = value == "true";
        else if (key == "StartupWMClass")
            entry.startupWMClass = std::string(value);
        else if (key == "Exec")
            entry.program = entryProgramOf(value);
        else if (key == "Icon")
            entry.icon = std::string(value);
    }
    if (!application || hidden || entry.name.empty())
        return std::nullopt;
    return entry;
}

DesktopEntries::DesktopEntries(std::vector<fs::path> folders) : folders_(std::move(folders)) {}

std::vector<fs::path> DesktopEntries::xdgApplicationFolders() {
    std::vector<fs::path> folders;
    const auto absolute = [](const char* value) {
        return value && *value && fs::path(value).is_absolute();
    };
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); absolute(dataHome))
        folders.push_back(fs::path(dataHome) / "applications");
    else if (const char* home = std::getenv("HOME"); absolute(home))
        folders.push_back(fs::path(home) / ".local/share/applications");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::string dir(list.substr(0, colon));
        if (absolute(dir.c_str()))
            folders.push_back(fs::path(dir) / "applications");
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

void DesktopEntries::load() {
    if (loaded_)
        return;
    loaded_ = true;
    std::set<std::string> seen;
    for (const fs::path& folder : folders_)
        entryCollect(folder, "", 0, seen, entries_);
}

std::optional<DesktopEntry> DesktopEntries::forWindow(std::string_view windowClass,
                                                      std::string_view windowInstance,
                                                      std::string_view program) {
    load();
    const std::string wmClass = entryFolded(windowClass);
    const std::string instance = entryFolded(windowInstance);
    const auto named = [&](const std::string& name) {
        return !name.empty() && (name == wmClass || name == instance);
    };
    for (const DesktopEntry& entry : entries_)
        if (named(entryFolded(entry.startupWMClass)))
            return entry;
    for (const DesktopEntry& entry : entries_) {
        const std::string id = entryFolded(entry.id);
        const auto dot = id.rfind('.');
        if (named(id) || (dot != std::string::npos && named(id.substr(dot + 1))))
            return entry;
    }
    if (!program.empty())
        for (const DesktopEntry& entry : entries_)
            if (entry.program == program)
                return entry;
    return std::nullopt;
}

std::optional<DesktopEntry> DesktopEntries::byId(std::string_view id) {
    load();
    for (const DesktopEntry& entry : entries_)
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

}  // namespace korvane::platform
