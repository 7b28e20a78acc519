#include "capture/screenshots/screenshot_folder_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "core/files/atomic_file.h"

namespace korvane {

namespace screenshot_folder_writer {

bool refusedForPermission(int code) {
    return code == EACCES || code == EPERM;
}

Unexpected<Error> writeFailure(int code, const std::string& what) {
    return fail(refusedForPermission(code) ? "permission" : "failed",
                what + ": " + std::strerror(code));
}

// Why a temporary file could not be made in `folder`: a refusal for want of permission when the
// folder may not be written, else an input/output failure.
int folderRefusal(const std::filesystem::path& folder) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0 && refusedForPermission(errno))
        return errno;
    return EIO;
}

// Gives the complete file at `temporary` the name `file` too, failing with EEXIST when that name
// is taken. A hard link where the file system has them, else a rename that refuses to replace.
bool placeWithoutReplacing(const std::filesystem::path& temporary,
                           const std::filesystem::path& file) {
    if (::link(temporary.c_str(), file.c_str()) == 0)
        return true;
    if (errno != EPERM && errno != EOPNOTSUPP && errno != ENOSYS && errno != EMLINK)
        return false;
    return ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE) == 0;
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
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
    // The whole picture goes to a hidden temporary file first; only a complete file is given its
    // name, so a failed or interrupted write never leaves a partial picture under it.
    Result<AtomicFileWriter> writer = AtomicFileWriter::open(
        folder / (base + suffix), {.createParents = false});  // the bits of the user's umask
    if (!writer)
        return writeFailure(folderRefusal(folder), "The file couldn't be made");
    if (const Result<void> written = writer->append(data); !written)
        return fail("failed", "The picture couldn't be written: " + written.error().message);
    if (const Result<void> finished = writer->finish(); !finished)
        return fail("failed", "The picture couldn't be written: " + finished.error().message);
    const std::filesystem::path& temporary = writer->temporaryPath();
    for (int number = 1; number < 100000; ++number) {
        const std::string name =
            number == 1 ? base + suffix : base + " " + std::to_string(number) + suffix;
        const std::filesystem::path file = folder / name;
        // Placing the file fails when the name is taken (even by a symlink), so nothing is ever
        // overwritten and two writers never take the same name. The writer removes the
        // temporary name when it goes.
        if (!placeWithoutReplacing(temporary, file)) {
            if (errno == EEXIST)
                continue;
            return writeFailure(errno, "The file couldn't be named");
        }
        syncFolder(folder);
        const std::optional<SavedFileIdentity> identity = savedFileIdentity(file);
        if (!identity)
            return fail("failed", "The written picture is gone");
        return SavedFile{file, *identity};
    }
    return fail("failed", "Every numbered name is taken");
}

bool isPermissionError(const Error& error) {
    return error.code == "permission";
}

}  // namespace korvane
