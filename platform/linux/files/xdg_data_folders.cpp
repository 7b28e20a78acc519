#include "platform/linux/files/xdg_data_folders.h"

#include <cstdlib>
#include <string>
#include <string_view>

namespace korvane::platform {

namespace fs = std::filesystem;

std::vector<fs::path> xdgDataFolders() {
    std::vector<fs::path> folders;
    const auto absolute = [](const char* value) {
        return value && *value && fs::path(value).is_absolute();
    };
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); absolute(dataHome))
        folders.emplace_back(dataHome);
    else if (const char* home = std::getenv("HOME"); absolute(home))
        folders.push_back(fs::path(home) / ".local/share");
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::string_view list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    while (!list.empty()) {
        const auto colon = list.find(':');
        const std::string dir(list.substr(0, colon));
        if (absolute(dir.c_str()))
            folders.emplace_back(dir);
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return folders;
}

}  // namespace korvane::platform
