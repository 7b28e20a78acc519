#include "core/files/disk_usage.h"

#include <sys/stat.h>

namespace korvane {

namespace fs = std::filesystem;

std::optional<std::int64_t> fileSize(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return static_cast<std::int64_t>(status.st_size);
}

std::int64_t directorySize(const fs::path& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                             error);
    if (error)
        return 0;
    std::int64_t total = 0;
    for (const fs::recursive_directory_iterator end; entries != end; entries.increment(error)) {
        if (error)
            break;
        std::error_code entryError;
        if (!entries->is_regular_file(entryError) || entries->is_symlink(entryError))
            continue;
        const auto size = entries->file_size(entryError);
        if (!entryError)
            total += static_cast<std::int64_t>(size);
    }
    return total;
}

std::optional<std::int64_t> availableDiskCapacity(const fs::path& path) {
    std::error_code error;
    fs::path existing = path;
    while (!existing.empty() && !fs::exists(existing, error)) {
        if (existing == existing.parent_path())
            break;
        existing = existing.parent_path();
    }
    const fs::space_info space = fs::space(existing.empty() ? fs::path(".") : existing, error);
    if (error || space.available == static_cast<std::uintmax_t>(-1))
        return std::nullopt;
    return static_cast<std::int64_t>(space.available);
}

}  // namespace korvane
