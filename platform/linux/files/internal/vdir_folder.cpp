#include "platform/linux/files/internal/vdir_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "core/files/atomic_file.h"
#include "core/text/ascii_text.h"
#include "core/text/utf8_sequence.h"

namespace korvane::platform::internal {

namespace fs = std::filesystem;

std::optional<VdirFileSignature> vdirSignature(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return VdirFileSignature{status.st_dev, status.st_ino, status.st_size,
                             status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec,
                             status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

bool isReadableFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(path, error) && ::access(path.c_str(), R_OK | X_OK) == 0;
}

std::vector<VdirEntry> vdirEntries(const fs::path& folder) {
    std::vector<VdirEntry> entries;
    DIR* directory = ::opendir(folder.c_str());
    if (!directory)
        return entries;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        VdirEntry found{entry->d_name};
        if (entry->d_type == DT_DIR) {
            found.isFolder = true;
        } else if (entry->d_type == DT_REG) {
            found.isFile = true;
        } else {
            struct stat status {};
            if (::stat((folder / entry->d_name).c_str(), &status) == 0) {
                found.isFolder = S_ISDIR(status.st_mode);
                found.isFile = S_ISREG(status.st_mode);
            }
        }
        entries.push_back(std::move(found));
    }
    ::closedir(directory);
    std::sort(entries.begin(), entries.end(),
              [](const VdirEntry& a, const VdirEntry& b) { return a.name < b.name; });
    return entries;
}

std::string vdirFirstLine(const fs::path& file) {
    auto text = readFile(file, 64 * 1024);
    if (!text)
        return {};
    const std::string_view all = *text;
    return repairedUtf8(trimmedAscii(all.substr(0, all.find('\n'))));
}

bool isIcsFile(const VdirEntry& entry) {
    return entry.isFile && entry.name.size() > 4 &&
           asciiLowercased(std::string_view(entry.name).substr(entry.name.size() - 4)) == ".ics";
}

}  // namespace korvane::platform::internal
