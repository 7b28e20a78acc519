#include "platform/linux/files/folder_scanner_posix.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <QMimeDatabase>
#include <QString>
#include <cerrno>
#include <memory>

namespace korvane::platform {
namespace {

constexpr ssize_t kMaxAttribute = 65535;

WallTime wallTime(const statx_timestamp& stamp) {
    return WallTime(std::chrono::duration_cast<WallTime::duration>(
        std::chrono::seconds(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec)));
}

struct DirectoryCloser {
    void operator()(DIR* directory) const { ::closedir(directory); }
};

// The folder opened for listing; none when it cannot be. O_DIRECTORY: a FIFO or a device in its
// place is refused without being opened.
std::unique_ptr<DIR, DirectoryCloser> openedFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    std::unique_ptr<DIR, DirectoryCloser> directory(::fdopendir(descriptor));
    if (!directory)
        ::close(descriptor);
    return directory;
}

// The attribute's text, when it is there and no longer than the cap; read without following the
// path anew (through the folder's descriptor and the child's name).
std::optional<std::string> attribute(int folder, const char* name, const char* key) {
    const std::string path = "/proc/self/fd/" + std::to_string(folder) + "/" + name;
    const ssize_t size = ::getxattr(path.c_str(), key, nullptr, 0);
    if (size < 1 || size > kMaxAttribute)
        return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    if (::getxattr(path.c_str(), key, value.data(), value.size()) != size)
        return std::nullopt;
    return value;
}

std::optional<std::string> mimeTypeOfName(const std::string& name) {
    static const QMimeDatabase database;
    const QMimeType type =
        database.mimeTypeForFile(QString::fromStdString(name), QMimeDatabase::MatchExtension);
    if (!type.isValid() || type.isDefault())
        return std::nullopt;
    return type.name().toStdString();
}

}  // namespace

FolderAccess FolderScannerPosix::probe(const std::filesystem::path& folder) const {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return errno == ENOENT || errno == ENOTDIR ? FolderAccess::missing : FolderAccess::denied;
    DIR* directory = ::fdopendir(descriptor);
    if (!directory) {
        ::close(descriptor);
        return FolderAccess::denied;
    }
    errno = 0;
    const bool readable = ::readdir(directory) != nullptr || errno == 0;
    ::closedir(directory);
    return readable ? FolderAccess::allowed : FolderAccess::denied;
}

std::optional<std::vector<FolderItem>> FolderScannerPosix::list(
    const std::filesystem::path& folder) const {
    const auto directory = openedFolder(folder);
    if (!directory)
        return std::nullopt;
    const int descriptor = ::dirfd(directory.get());
    std::vector<FolderItem> items;
    errno = 0;
    while (const dirent* child = ::readdir(directory.get())) {
        const std::string name = child->d_name;
        if (name == "." || name == "..")
            continue;
        struct statx info {};
        if (::statx(descriptor, child->d_name, AT_STATX_SYNC_AS_STAT,
                    STATX_TYPE | STATX_SIZE | STATX_MTIME | STATX_BTIME, &info) != 0)
            continue;  // gone since, or a link that loops or leads nowhere
        FolderItem item;
        item.name = name;
        item.isDirectory = S_ISDIR(info.stx_mode);
        item.modified = wallTime(info.stx_mtime);
        item.added = (info.stx_mask & STATX_BTIME) ? wallTime(info.stx_btime) : *item.modified;
        if (!item.isDirectory) {
            item.size = S_ISREG(info.stx_mode) ? static_cast<std::int64_t>(info.stx_size) : 0;
            item.mimeType = mimeTypeOfName(name);
            item.originUrl = attribute(descriptor, child->d_name, "user.xdg.origin.url");
            item.referrerUrl = attribute(descriptor, child->d_name, "user.xdg.referrer.url");
        }
        items.push_back(std::move(item));
        errno = 0;
    }
    if (errno != 0)
        return std::nullopt;
    return items;
}

std::optional<std::vector<std::string>> FolderScannerPosix::names(
    const std::filesystem::path& folder) const {
    const auto directory = openedFolder(folder);
    if (!directory)
        return std::nullopt;
    std::vector<std::string> names;
    errno = 0;
    while (const dirent* child = ::readdir(directory.get())) {
        const std::string_view name = child->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
        errno = 0;
    }
    if (errno != 0)
        return std::nullopt;
    return names;
}

std::optional<FileStatus> FolderScannerPosix::status(const std::filesystem::path& file) const {
    struct statx info {};
    if (::statx(AT_FDCWD, file.c_str(), AT_STATX_SYNC_AS_STAT,
                STATX_TYPE | STATX_SIZE | STATX_MTIME, &info) != 0)
        return std::nullopt;
    return FileStatus{S_ISDIR(info.stx_mode),
                      S_ISREG(info.stx_mode) ? static_cast<std::int64_t>(info.stx_size) : 0,
                      wallTime(info.stx_mtime)};
}

}  // namespace korvane::platform
