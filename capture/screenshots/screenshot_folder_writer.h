#pragma once

// Writing a screenshot into the user's folder, and knowing the file again later. A picture goes
// under its file name, or, when that is taken, with " 2", " 3", ... before the extension. The
// picture is written whole to a hidden temporary file in the folder and only then given the
// first free name in one step that fails on a taken name, so an existing file is never
// overwritten, two writers never share a name, and a write that fails or is interrupted leaves
// no partial file under a picture's name. The written file's identity (device, inode, size,
// modification time) is kept, so that deleting or rewriting the saved copy later acts on it only
// while it is still the file that was written, never on a file the user put there since. Any
// thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

struct SavedFileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    bool operator==(const SavedFileIdentity&) const = default;
};

// The identity of the regular file at `path` (not following a final symlink); none for anything
// else or nothing.
std::optional<SavedFileIdentity> savedFileIdentity(const std::filesystem::path& path);

struct SavedFile {
    std::filesystem::path path;
    SavedFileIdentity identity;
};

// A file name that stays one name inside its folder: "/" and NUL become "-".
std::string safeFileName(std::string_view name);

// Writes `data` into `folder` (made with its parents when missing) as `baseName` + "." +
// `extension` (no dot when the extension is empty), or the first free numbered name. Fails with
// "permission" when the folder or the file was refused for want of permission, else "failed";
// the message says why.
Result<SavedFile> writeIntoFolder(std::string_view data, const std::filesystem::path& folder,
                                  std::string_view baseName, std::string_view extension);

// Whether a write failed for want of permission (the "permission" code of writeIntoFolder).
bool isPermissionError(const Error& error);

}  // namespace korvane
