#pragma once

// DataFile: one small file of the program's data folder that a store reads whole when it starts
// and writes whole, atomically, after each change. A file that is there but cannot be read or
// decoded is damage: the store starts empty, and the file is renamed aside (beside it, with a
// dated suffix) before the next write, so what the user had is never replaced unseen; when it
// cannot be renamed, nothing is written. Main thread, like the stores that own one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/logger.h"
#include "core/result.h"

namespace korvane::internal {

class DataFile {
public:
    enum class State { unread, missing, loaded, damaged };

    DataFile(std::filesystem::path path, Logger log);

    // The file's bytes; nullopt when it is missing or cannot be read (damage, logged).
    std::optional<std::string> load();
    // The bytes read could not be decoded: set the file aside before the next save.
    void markDamaged(std::string_view reason);
    // Sets a damaged file aside, then writes `content` atomically, creating the folder.
    Result<void> save(std::string_view content);

    State state() const { return state_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Logger log_;
    State state_ = State::unread;
};

}  // namespace korvane::internal
