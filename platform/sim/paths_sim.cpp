#include "platform/sim/paths_sim.h"

#include <fmt/format.h>

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {
Result<fs::path> privateFolder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec)
        fs::permissions(folder, fs::perms::owner_all, ec);
    if (ec) {
        return fail("io", fmt::format("Could not create “{}”: {}", folder.string(), ec.message()));
    }
    return folder;
}
}  // namespace

Result<fs::path> PathsSim::runtimeDirectory() const {
    return privateFolder(root_ / "runtime");
}

Result<fs::path> PathsSim::temporaryContentFolder() const {
    return privateFolder(root_ / "runtime" / "korvane");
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
