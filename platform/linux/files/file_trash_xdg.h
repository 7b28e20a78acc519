#pragma once

// FileTrashXdg: the user's home trash of the freedesktop Trash layout, which every Linux file
// manager reads: the file moves into "files/" of the trash folder ($XDG_DATA_HOME/Trash) and a
// "<name>.trashinfo" in "info/" records its original path (percent-encoded) and the deletion
// time. The info file is created exclusively before the move, so two moves of files with one
// name never share an entry ("name", "name 2", ...); a move that fails removes its info file
// again. Files on another file system than the trash are refused ("unavailable") rather than
// copied. Any thread.

#include <filesystem>

#include "platform/files/file_trash.h"

namespace korvane::platform {

class FileTrashXdg final : public FileTrash {
public:
    // `trashFolder`: the home trash, normally $XDG_DATA_HOME/Trash; made (0700) when missing.
    explicit FileTrashXdg(std::filesystem::path trashFolder);

    Result<void> moveToTrash(const std::filesystem::path& path) override;

    // The text of a .trashinfo file for `original` deleted at `deletionDate` (local time,
    // "YYYY-MM-DDThh:mm:ss").
    static std::string trashInfo(const std::filesystem::path& original,
                                 const std::string& deletionDate);

private:
    std::filesystem::path folder_;
};

}  // namespace korvane::platform
