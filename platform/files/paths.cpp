#include "platform/files/paths.h"

#include <system_error>

namespace korvane::platform {

std::string_view userDirectoryDefaultName(UserDirectory directory) {
    switch (directory) {
        case UserDirectory::Desktop:
            return "Desktop";
        case UserDirectory::Downloads:
            return "Downloads";
        case UserDirectory::Pictures:
            return "Pictures";
        case UserDirectory::Documents:
            return "Documents";
        case UserDirectory::Music:
            return "Music";
        case UserDirectory::Videos:
            return "Videos";
    }
    return "Desktop";
}

std::filesystem::path appSupportDirectory(const Paths& paths) {
    return paths.dataHome() / "Korvane";
}

void createAppSupportDirectory(const Paths& paths) {
    std::error_code ignored;
    std::filesystem::create_directories(appSupportDirectory(paths), ignored);
}

}  // namespace korvane::platform
