#pragma once

// PathsSim: every path under one root folder, for tests: home is <root>/home, settings
// <root>/config, Application Support <root>/data, caches <root>/cache, the runtime folder
// <root>/runtime and user directories <root>/home/<default name> unless set with
// setUserDirectory(). The runtime and temporary-content folders are created (mode 0700) when
// asked for; one found there that is not private is refused ("unsafe-folder"), as on the desktop.
// Safe from any thread.

#include <map>
#include <mutex>

#include "platform/files/paths.h"

namespace korvane::platform {

class PathsSim final : public Paths {
public:
    explicit PathsSim(std::filesystem::path root) : root_(std::move(root)) {}

    std::filesystem::path home() const override { return root_ / "home"; }
    std::filesystem::path configHome() const override { return root_ / "config"; }
    std::filesystem::path dataHome() const override { return root_ / "data"; }
    std::filesystem::path cacheHome() const override { return root_ / "cache"; }
    Result<std::filesystem::path> runtimeDirectory() const override;
    std::filesystem::path userDirectory(UserDirectory directory) const override;
    Result<std::filesystem::path> temporaryContentFolder() const override;

    void setUserDirectory(UserDirectory directory, std::filesystem::path path);

private:
    std::filesystem::path root_;
    mutable std::mutex mutex_;
    std::map<UserDirectory, std::filesystem::path> userDirectories_;
};

}  // namespace korvane::platform
