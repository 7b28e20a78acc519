#pragma once

// PathsXdg: paths from the XDG base-directory and user-directory conventions, read from an
// environment given at construction (the process's own in the program, a map in tests).
//
// - A base-directory variable that is unset, empty or not an absolute path is ignored, as the
//   convention requires, and the default under the home folder is used.
// - The runtime folder is $XDG_RUNTIME_DIR when that is a folder owned by the user with no
//   access for others; otherwise a private folder `korvane-runtime-<uid>` in $TMPDIR (else /tmp)
//   is created with mode 0700, and refused if someone else made it first.
// - User directories come from `<config>/user-dirs.dirs` (XDG_DESKTOP_DIR="$HOME/Desktop" lines),
//   read on each call; an absent, unreadable or relative entry gives `~/<default name>`.

#include <sys/types.h>
#include <unistd.h>

#include "platform/files/paths.h"
#include "platform/linux/shell_assignment.h"

namespace korvane::platform {

class PathsXdg final : public Paths {
public:
    using Environment = ShellVariables;

    // `uid` is the user who must own private folders.
    explicit PathsXdg(Environment environment, uid_t uid = ::geteuid());

    static Environment processEnvironment();

    std::filesystem::path home() const override;
    std::filesystem::path configHome() const override;
    std::filesystem::path dataHome() const override;
    std::filesystem::path cacheHome() const override;
    Result<std::filesystem::path> runtimeDirectory() const override;
    std::filesystem::path userDirectory(UserDirectory directory) const override;
    Result<std::filesystem::path> temporaryContentFolder() const override;

private:
    std::filesystem::path absoluteVariable(std::string_view name) const;
    std::filesystem::path baseDirectory(std::string_view variable,
                                        const std::filesystem::path& fallback) const;

    Environment environment_;
    uid_t uid_;
};

}  // namespace korvane::platform
