#pragma once

// Paths: where the program keeps its files and where the user's own folders are. The settings,
// Application Support and caches folders are the bases shared by all programs (callers add
// "Korvane" where they keep their own files). Safe from any thread.

#include <filesystem>
#include <string_view>

#include "core/result.h"

namespace korvane::platform {

enum class UserDirectory { Desktop, Downloads, Pictures, Documents, Music, Videos };

// The folder name used when the user has not chosen one ("Desktop", "Downloads", ...).
std::string_view userDirectoryDefaultName(UserDirectory directory);

class Paths {
public:
    virtual ~Paths() = default;

    virtual std::filesystem::path home() const = 0;
    // Settings ($XDG_CONFIG_HOME, else ~/.config).
    virtual std::filesystem::path configHome() const = 0;
    // Application Support ($XDG_DATA_HOME, else ~/.local/share).
    virtual std::filesystem::path dataHome() const = 0;
    // Caches ($XDG_CACHE_HOME, else ~/.cache).
    virtual std::filesystem::path cacheHome() const = 0;
    // The user's private runtime folder (mode 0700). Fails when no private folder can be had.
    virtual Result<std::filesystem::path> runtimeDirectory() const = 0;
    virtual std::filesystem::path userDirectory(UserDirectory directory) const = 0;
    // The private folder for temporary files holding user content (recordings, screenshots,
    // exports): `<runtime>/korvane`, mode 0700, owned by the user. Created when missing; an
    // existing one that is not a plain folder owned by the user with no access for others is
    // refused (error code "unsafe-folder") rather than used.
    virtual Result<std::filesystem::path> temporaryContentFolder() const = 0;
};

// The program's own data folder: "Korvane" in Application Support. Its small data files
// ("vocabulary.json", "history.json", "stats.json") live there.
std::filesystem::path appSupportDirectory(const Paths& paths);
// Creates the program's data folder with any missing parents. A failure is ignored: the caller
// goes on to write its file, whose own failure it handles.
void createAppSupportDirectory(const Paths& paths);

}  // namespace korvane::platform
