#include "platform/sim/files/paths_sim.h"

#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {
// Creates `folder` with mode 0700, or takes the one there when it is a plain folder of this user
// that no one else may enter: the same rule as on the desktop, so a test that plants an unsafe
// folder sees it refused.
Result<fs::path> privateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder.parent_path(), ec);
    if (::mkdir(folder.c_str(), 0700) == 0) {
        ::chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        return fail(
            "io", fmt::format("Could not create “{}”: {}", folder.string(), std::strerror(errno)));
    }
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || (info.st_mode & 077) != 0) {
        return fail("unsafe-folder",
                    fmt::format("The folder “{}” is not private to this user.", folder.string()));
    }
    return folder;
}
}  // namespace

Result<fs::path> PathsSim::runtimeDirectory() const {
    return privateFolder(root_ / "runtime");
}

Result<fs::path> PathsSim::temporaryContentFolder() const {
    auto runtime = runtimeDirectory();
    if (!runtime)
        return runtime;
    return privateFolder(*runtime / "korvane");
}

fs::path PathsSim::userDirectory(UserDirectory directory) const {
    std::lock_guard guard(mutex_);
    if (auto found = userDirectories_.find(directory); found != userDirectories_.end()) {
        return found->second;
    }
    return home() / userDirectoryDefaultName(directory);
}

void PathsSim::setUserDirectory(UserDirectory directory, fs::path path) {
    std::lock_guard guard(mutex_);
    userDirectories_.insert_or_assign(directory, std::move(path));
}

}  // namespace korvane::platform
