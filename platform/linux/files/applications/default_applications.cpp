#include "platform/linux/files/applications/default_applications.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/linux/files/key_file_lines.h"
#include "platform/linux/files/xdg_data_folders.h"

namespace korvane::platform {
namespace {

// A list is a few lines; anything much larger is no list of the desktop's.
constexpr std::uintmax_t kMaxListBytes = 1 << 20;

std::vector<std::string> splitList(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view part = keyFileTrimmed(text.substr(start, end - start));
        if (!part.empty())
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

std::string environmentText(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

std::string readSmallFile(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMaxListBytes || error)
        return {};
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The lists of one folder, the current desktops' own first.
std::vector<std::filesystem::path> listsIn(const std::filesystem::path& folder,
                                           const std::vector<std::string>& desktops) {
    std::vector<std::filesystem::path> files;
    for (const std::string& desktop : desktops)
        files.push_back(folder / (desktop + "-mimeapps.list"));
    files.push_back(folder / "mimeapps.list");
    return files;
}

}  // namespace

MimeAppsFolders mimeAppsFoldersFromEnvironment() {
    MimeAppsFolders folders;
    const std::string home = environmentText("HOME");
    std::string configHome = environmentText("XDG_CONFIG_HOME");
    if (configHome.empty() && !home.empty())
        configHome = home + "/.config";
    if (!configHome.empty() && configHome.front() == '/')
        folders.config.emplace_back(configHome);
    std::string configDirs = environmentText("XDG_CONFIG_DIRS");
    if (configDirs.empty())
        configDirs = "/etc/xdg";
    for (const std::string& dir : splitList(configDirs, ':'))
        if (dir.front() == '/')
            folders.config.emplace_back(dir);
    folders.data = xdgDataFolders();
    for (std::string desktop : splitList(environmentText("XDG_CURRENT_DESKTOP"), ':')) {
        std::transform(desktop.begin(), desktop.end(), desktop.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        folders.desktops.push_back(std::move(desktop));
    }
    return folders;
}

std::vector<std::string> defaultApplicationIDs(std::string_view mimeType,
                                               const MimeAppsFolders& folders) {
    std::vector<std::filesystem::path> files;
    for (const auto& folder : folders.config)
        for (auto& file : listsIn(folder, folders.desktops))
            files.push_back(std::move(file));
    for (const auto& folder : folders.data)
        for (auto& file : listsIn(folder / "applications", folders.desktops))
            files.push_back(std::move(file));

    std::vector<std::string> ids;
    for (const auto& file : files) {
        const std::string text = readSmallFile(file);
        forEachKeyFileEntry(text, [&](std::string_view group, std::string_view key,
                                      std::string_view value) {
            if (group != "Default Applications" || key != mimeType)
                return;
            for (std::string& id : splitList(value, ';'))
                if (std::find(ids.begin(), ids.end(), id) == ids.end())
                    ids.push_back(std::move(id));
        });
    }
    return ids;
}

}  // namespace korvane::platform
