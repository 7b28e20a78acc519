#include "platform/linux/files/file_trash_xdg.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <string>
#include <system_error>

#include "platform/input/pasteboard.h"

namespace korvane::platform {

namespace file_trash_xdg {

std::string localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

bool makePrivateFolder(const std::filesystem::path& folder) {
    if (::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST)
        return std::filesystem::is_directory(folder);
    return false;
}

// Writes all of `text` to a new file; false (and nothing left behind) when it cannot.
bool writeNew(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace file_trash_xdg

FileTrashXdg::FileTrashXdg(std::filesystem::path trashFolder) : folder_(std::move(trashFolder)) {}

std::string FileTrashXdg::trashInfo(const std::filesystem::path& original,
                                    const std::string& deletionDate) {
    return "[Trash Info]\nPath=" + percentEncodedPath(original) + "\nDeletionDate=" + deletionDate +
           "\n";
}

Result<void> FileTrashXdg::moveToTrash(const std::filesystem::path& path) {
    using namespace file_trash_xdg;
    std::error_code error;
    const std::filesystem::path original =
        std::filesystem::absolute(path, error).lexically_normal();
    struct stat status {};
    if (error || ::lstat(original.c_str(), &status) != 0)
        return fail("not-found", "The file is no longer there.");
    const std::filesystem::path files = folder_ / "files";
    const std::filesystem::path info = folder_ / "info";
    std::filesystem::create_directories(folder_.parent_path(), error);
    if (!makePrivateFolder(folder_) || !makePrivateFolder(files) || !makePrivateFolder(info))
        return fail("unavailable", "The trash folder couldn't be made.");

    const std::string name = original.filename().string();
    const std::string stem = original.stem().string();
    const std::string extension = original.extension().string();
    const std::string text = trashInfo(original, localTimeNow());
    for (int attempt = 1; attempt < 10000; ++attempt) {
        const std::string candidate =
            attempt == 1 ? name : stem + " " + std::to_string(attempt) + extension;
        const std::filesystem::path infoFile = info / (candidate + ".trashinfo");
        const int fd = ::open(infoFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return fail("unavailable", "The trash couldn't take the file.");
        }
        const bool wrote = writeNew(fd, text);
        ::close(fd);
        const std::filesystem::path target = files / candidate;
        // A file already in files/ without its info (left by another program) is never replaced.
        struct stat existing {};
        if (wrote && ::lstat(target.c_str(), &existing) != 0 &&
            ::rename(original.c_str(), target.c_str()) == 0)
            return {};
        const int moveError = errno;
        ::unlink(infoFile.c_str());
        if (wrote && ::lstat(target.c_str(), &existing) == 0)
            continue;
        if (moveError == EXDEV)
            return fail("unavailable", "The file is on another drive than the trash.");
        return fail("unavailable", "The trash couldn't take the file.");
    }
    return fail("unavailable", "The trash couldn't take the file.");
}

}  // namespace korvane::platform
