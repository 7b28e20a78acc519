#include "platform/linux/files/paths_xdg.h"

#include <fmt/core.h>
#include <pwd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <vector>

#include "core/files/atomic_file.h"
#include "core/logger.h"

extern char** environ;

namespace korvane::platform {
namespace fs = std::filesystem;

namespace {

const Logger& pathsXdgLogger() {
    static const Logger logger("app.korvane", "paths");
    return logger;
}

Unexpected<Error> unsafe(const fs::path& folder, std::string_view why) {
    return fail("unsafe-folder", fmt::format("The folder “{}” {}.", folder.string(), why));
}

// Checks that `folder` is a folder of `uid` that no one else may enter. `followLinks` is for
// folders named by the environment; folders this code creates must not be links.
Result<void> checkPrivate(const fs::path& folder, uid_t uid, bool followLinks) {
    struct stat info {};
    const int status = followLinks ? ::stat(folder.c_str(), &info) : ::lstat(folder.c_str(), &info);
    if (status != 0) {
        return fail(
            "io", fmt::format("Could not inspect “{}”: {}", folder.string(), std::strerror(errno)));
    }
    if (!S_ISDIR(info.st_mode))
        return unsafe(folder, "is not a plain folder");
    if (info.st_uid != uid)
        return unsafe(folder, "belongs to another user");
    if ((info.st_mode & 077) != 0)
        return unsafe(folder, "is open to other users");
    return {};
}

// Creates `folder` with mode 0700, or accepts it when it already exists and is private.
Result<fs::path> ensurePrivateFolder(const fs::path& folder, uid_t uid) {
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // The umask can only have narrowed the mode; make it exactly 0700.
        ::chmod(folder.c_str(), 0700);
    } else if (errno != EEXIST) {
        return fail(
            "io", fmt::format("Could not create “{}”: {}", folder.string(), std::strerror(errno)));
    }
    if (auto check = checkPrivate(folder, uid, /*followLinks=*/false); !check) {
        return fail(check.error());
    }
    return folder;
}

std::string_view userDirectoryVariable(UserDirectory directory) {
    switch (directory) {
        case UserDirectory::Desktop:
            return "XDG_DESKTOP_DIR";
        case UserDirectory::Downloads:
            return "XDG_DOWNLOAD_DIR";
        case UserDirectory::Pictures:
            return "XDG_PICTURES_DIR";
        case UserDirectory::Documents:
            return "XDG_DOCUMENTS_DIR";
        case UserDirectory::Music:
            return "XDG_MUSIC_DIR";
        case UserDirectory::Videos:
            return "XDG_VIDEOS_DIR";
    }
    return "XDG_DESKTOP_DIR";
}

fs::path withoutTrailingSlash(std::string value) {
    while (value.size() > 1 && value.back() == '/')
        value.pop_back();
    return value;
}

}  // namespace

PathsXdg::PathsXdg(Environment environment, uid_t uid)
    : environment_(std::move(environment)), uid_(uid) {}

PathsXdg::Environment PathsXdg::processEnvironment() {
    Environment environment;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view text(*entry);
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            continue;
        environment.emplace(std::string(text.substr(0, equals)),
                            std::string(text.substr(equals + 1)));
    }
    return environment;
}

fs::path PathsXdg::absoluteVariable(std::string_view name) const {
    const auto found = environment_.find(name);
    if (found == environment_.end() || found->second.empty() || found->second.front() != '/') {
        return {};
    }
    return withoutTrailingSlash(found->second);
}

fs::path PathsXdg::home() const {
    if (auto home = absoluteVariable("HOME"); !home.empty())
        return home;
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* result = nullptr;
    if (::getpwuid_r(uid_, &entry, buffer.data(), buffer.size(), &result) == 0 && result &&
        result->pw_dir && result->pw_dir[0] == '/') {
        return result->pw_dir;
    }
    return "/";
}

fs::path PathsXdg::baseDirectory(std::string_view variable, const fs::path& fallback) const {
    if (auto value = absoluteVariable(variable); !value.empty())
        return value;
    return home() / fallback;
}

fs::path PathsXdg::configHome() const {
    return baseDirectory("XDG_CONFIG_HOME", ".config");
}
fs::path PathsXdg::dataHome() const {
    return baseDirectory("XDG_DATA_HOME", ".local/share");
}
fs::path PathsXdg::cacheHome() const {
    return baseDirectory("XDG_CACHE_HOME", ".cache");
}

Result<fs::path> PathsXdg::runtimeDirectory() const {
    if (auto runtime = absoluteVariable("XDG_RUNTIME_DIR"); !runtime.empty()) {
        auto check = checkPrivate(runtime, uid_, /*followLinks=*/true);
        if (check)
            return runtime;
        pathsXdgLogger().warning(
            "XDG_RUNTIME_DIR is not usable ({}); using a private folder instead",
            check.error().message);
    }
    fs::path base = absoluteVariable("TMPDIR");
    if (base.empty())
        base = "/tmp";
    return ensurePrivateFolder(base / fmt::format("korvane-runtime-{}", uid_), uid_);
}

fs::path PathsXdg::userDirectory(UserDirectory directory) const {
    const fs::path home = this->home();
    const fs::path fallback = home / userDirectoryDefaultName(directory);
    // The same rules as a store's file: a FIFO or a huge file there must not hang start-up.
    constexpr std::size_t kUserDirsSizeLimit = 1 << 20;
    const auto content = readFile(configHome() / "user-dirs.dirs", kUserDirsSizeLimit);
    if (!content)
        return fallback;
    std::istringstream file(*content);

    const ShellVariables variables{{"HOME", home.string()}};
    const std::string_view wanted = userDirectoryVariable(directory);
    fs::path chosen = fallback;
    std::string line;
    while (std::getline(file, line)) {
        const auto assignment = parseShellAssignment(line, &variables);
        if (!assignment || assignment->name != wanted)
            continue;
        // Entries are "$HOME/..." or absolute; anything else is ignored. A later line wins, as
        // it would in the shell.
        if (assignment->value.empty() || assignment->value.front() != '/')
            continue;
        chosen = withoutTrailingSlash(assignment->value);
    }
    return chosen;
}

Result<fs::path> PathsXdg::temporaryContentFolder() const {
    auto runtime = runtimeDirectory();
    if (!runtime)
        return runtime;
    return ensurePrivateFolder(*runtime / "korvane", uid_);
}

}  // namespace korvane::platform
