#pragma once

// FileTrashSim: a trash for tests. It takes the test's own files away from where they were (they
// are removed, as the desktop's trash would move them out of sight) and lists what it took, in
// order; `refuses` makes each move fail with "unavailable" and leaves the file in place. One
// thread.

#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/files/file_trash.h"

namespace korvane::platform {

class FileTrashSim final : public FileTrash {
public:
    Result<void> moveToTrash(const std::filesystem::path& path) override {
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(path, error)))
            return fail("not-found", "The file is no longer there.");
        if (refuses)
            return fail("unavailable", "The file couldn't be moved to the trash.");
        std::filesystem::remove_all(path, error);
        if (error)
            return fail("unavailable", "The file couldn't be moved to the trash.");
        trashed.push_back(path);
        return {};
    }

    std::vector<std::filesystem::path> trashed;
    bool refuses = false;
};

}  // namespace korvane::platform
