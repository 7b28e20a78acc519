#include "assistant/diagrams/mermaid_export_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "core/sha256.h"
#include "platform/files/paths.h"

namespace korvane {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kExportFolderName = "Korvane Diagrams";
constexpr std::size_t kFolderDigits = 16;

Unexpected<Error> exportIoFailure(const fs::path& path, int error) {
    return fail("io", fmt::format("Could not write “{}”: {}", path.string(), std::strerror(error)));
}

// Makes `folder` (mode 0700), or takes the one there when it is a real folder of this user's that
// no one else may enter.
Result<fs::path> ownPrivateExportFolder(const fs::path& folder) {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return exportIoFailure(folder, errno);
    struct stat status {};
    if (::lstat(folder.c_str(), &status) != 0)
        return exportIoFailure(folder, errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return fail("unsafe-folder",
                    fmt::format("“{}” is not a private folder of this user", folder.string()));
    return folder;
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

bool isPlainExtension(std::string_view extension) {
    return !extension.empty() && std::all_of(extension.begin(), extension.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    });
}

// Whether the file at `path` is a regular file of this user's (a link is not followed); ENOENT in
// `error` when there is none.
bool isOwnRegularFile(const fs::path& path, int& error) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        error = errno;
        return false;
    }
    error = 0;
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

Result<void> writeWholeFile(int fd, std::string_view data, const fs::path& path) {
    while (!data.empty()) {
        const ssize_t written = ::write(fd, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return exportIoFailure(path, errno);
        data.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd) != 0)
        return exportIoFailure(path, errno);
    return {};
}

}  // namespace

Result<fs::path> exportMermaidFile(const platform::Paths& paths, std::string_view data,
                                   std::string_view name, std::string_view extension) {
    if (!isPlainFileName(name) || !isPlainExtension(extension))
        return fail("invalid-name",
                    fmt::format("“{}.{}” is not a plain file name", name, extension));
    auto base = paths.temporaryContentFolder();
    if (!base)
        return fail(base.error());
    auto exports = ownPrivateExportFolder(*base / kExportFolderName);
    if (!exports)
        return exports;
    auto folder = ownPrivateExportFolder(*exports / sha256HexOf(data).substr(0, kFolderDigits));
    if (!folder)
        return folder;
    const fs::path file = *folder / fmt::format("{}.{}", name, extension);

    int error = 0;
    if (isOwnRegularFile(file, error))
        return file;
    if (error != ENOENT)
        return fail("unsafe-file",
                    fmt::format("“{}” is there and is not a file of this user", file.string()));

    std::string temporary = (*folder / ".export-XXXXXX").string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return exportIoFailure(file, errno);
    const Result<void> written = writeWholeFile(fd, data, file);
    ::close(fd);
    // link() never replaces: a file that appeared meanwhile is judged like one found at first.
    const int linked = written.ok() ? ::link(temporary.c_str(), file.c_str()) : -1;
    const int linkError = errno;
    ::unlink(temporary.c_str());
    if (!written.ok())
        return fail(written.error());
    if (linked != 0 && !(linkError == EEXIST && isOwnRegularFile(file, error)))
        return linkError == EEXIST
                   ? fail("unsafe-file", fmt::format("“{}” is there and is not a file of this user",
                                                     file.string()))
                   : exportIoFailure(file, linkError);
    return file;
}

}  // namespace korvane
