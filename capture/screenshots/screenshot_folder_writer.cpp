#include "capture/screenshots/screenshot_folder_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace korvane {

namespace screenshot_folder_writer {

bool refusedForPermission(int code) {
    return code == EACCES || code == EPERM;
}

Unexpected<Error> writeFailure(int code, const std::string& what) {
    return fail(refusedForPermission(code) ? "permission" : "failed",
                what + ": " + std::strerror(code));
}

bool writeAll(int fd, std::string_view data) {
    std::size_t written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace screenshot_folder_writer

std::optional<SavedFileIdentity> savedFileIdentity(const std::filesystem::path& path) {
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return SavedFileIdentity{
        .device = static_cast<std::uint64_t>(status.st_dev),
        .inode = static_cast<std::uint64_t>(status.st_ino),
        .size = static_cast<std::int64_t>(status.st_size),
        .modifiedNanoseconds = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 +
                               status.st_mtim.tv_nsec,
    };
}

std::string safeFileName(std::string_view name) {
    std::string safe(name);
    for (char& c : safe)
        if (c == '/' || c == '\0')
            c = '-';
    return safe;
}

Result<SavedFile> writeIntoFolder(std::string_view data, const std::filesystem::path& folder,
                                  std::string_view baseName, std::string_view extension) {
    using namespace screenshot_folder_writer;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        return writeFailure(error.value(), "The folder couldn't be made");
    const std::string base = safeFileName(baseName);
    const std::string suffix = extension.empty() ? "" : "." + safeFileName(extension);
    for (int number = 1; number < 100000; ++number) {
        const std::string name =
            number == 1 ? base + suffix : base + " " + std::to_string(number) + suffix;
        const std::filesystem::path file = folder / name;
        const int fd =
            ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return writeFailure(errno, "The file couldn't be made");
        }
        const bool wrote = writeAll(fd, data) && ::fsync(fd) == 0;
        const int writeError = errno;
        const std::optional<SavedFileIdentity> identity =
            wrote ? savedFileIdentity(file) : std::nullopt;
        ::close(fd);
        if (!wrote || !identity) {
            ::unlink(file.c_str());
            return writeFailure(wrote ? EIO : writeError, "The picture couldn't be written");
        }
        return SavedFile{file, *identity};
    }
    return fail("failed", "Every numbered name is taken");
}

bool isPermissionError(const Error& error) {
    return error.code == "permission";
}

}  // namespace korvane
