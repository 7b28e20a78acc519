#pragma once

// FileTrash: moves the user's files into the desktop's trash, from where the file manager can put
// them back. The one writer of the trash for every tool of the program (saved screenshots,
// downloads). Any thread; each call returns when the file has moved or the move failed.

#include <filesystem>

#include "core/result.h"

namespace korvane::platform {

class FileTrash {
public:
    virtual ~FileTrash() = default;

    // Moves the file or folder at `path` (a symlink itself, not what it points at) into the
    // trash. Fails with "not-found" when nothing is there, "unavailable" when the trash cannot
    // take it (another file system, no permission); the file then stays where it was.
    virtual Result<void> moveToTrash(const std::filesystem::path& path) = 0;
};

}  // namespace korvane::platform
