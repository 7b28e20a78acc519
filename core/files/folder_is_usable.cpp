#include "core/files/folder_is_usable.h"

#include <unistd.h>

#include <system_error>

namespace korvane {

bool folderIsUsable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return false;
    // Listing proves the folder is a folder that can be read, not only a name that exists.
    const std::filesystem::directory_iterator listing(folder, error);
    if (error)
        return false;
    return ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace korvane
