#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace korvane {
namespace fs = std::filesystem;

namespace {

internal::BeforeRenameHookForTest beforeRenameHook = nullptr;

Unexpected<Error> ioError(std::string_view what, const fs::path& path, int error) {
    return fail("io", fmt::format("Could not {} “{}”: {}", what, path.string(), std::strerror(error)));
}

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

void syncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

namespace internal {
void setBeforeRenameHookForTest(BeforeRenameHookForTest hook) { beforeRenameHook = hook; }
}  // namespace internal

Result<void> writeFileAtomically(const fs::path& destination, std::string_view content,
                                 const AtomicWriteOptions& options) {
    const fs::path folder = destination.has_parent_path() ? destination.parent_path() : fs::path(".");
    std::error_code ec;
    if (options.createParents) {
        fs::create_directories(folder, ec);
        if (ec) return ioError("create the folder", folder, ec.value());
    }

    mode_t mode = 0644;
    if (options.permissions) {
        mode = static_cast<mode_t>(*options.permissions);
    } else if (struct stat existing{}; ::stat(destination.c_str(), &existing) == 0) {
        mode = existing.st_mode & 07777;
    }

    std::string templ = (folder / ("." + destination.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkostemp(templ.data(), O_CLOEXEC);
    if (fd < 0) return ioError("create a temporary file in", folder, errno);
    const fs::path temporary = templ;

    auto abandon = [&](std::string_view what, int error) {
        ::close(fd);
        ::unlink(temporary.c_str());
        return ioError(what, destination, error);
    };
    if (::fchmod(fd, mode) != 0) return abandon("set permissions of", errno);
    if (!writeAll(fd, content)) return abandon("write", errno);
    if (::fsync(fd) != 0) return abandon("flush", errno);
    if (::close(fd) != 0) {
        ::unlink(temporary.c_str());
        return ioError("close", destination, errno);
    }

    if (beforeRenameHook && !beforeRenameHook(temporary)) {
        return fail("interrupted", "The write was interrupted before it completed.");
    }
    if (::rename(temporary.c_str(), destination.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        return ioError("replace", destination, error);
    }
    syncFolder(folder);
    return {};
}

Result<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (errno == ENOENT) return fail("not-found", fmt::format("“{}” does not exist.", path.string()));
        return ioError("open", path, errno);
    }
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad()) return ioError("read", path, errno);
    return content.str();
}

Result<fs::path> moveAside(const fs::path& path) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    ::localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path aside = path;
    aside += fmt::format(".corrupt-{}", stamp);
    for (int n = 2; fs::exists(aside); ++n) {
        aside = path;
        aside += fmt::format(".corrupt-{}-{}", stamp, n);
    }
    std::error_code ec;
    fs::rename(path, aside, ec);
    if (ec) return ioError("move aside", path, ec.value());
    return aside;
}

}  // namespace korvane
