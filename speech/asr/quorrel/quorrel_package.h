#pragma once

// QuorrelPackage: a classifier model package made ready for compiling. The model compiler reads
// a package's files where they are, so a package that holds symbolic links is first copied, with
// every link replaced by what it points to, into a new folder named by a random UUID inside the
// user's private folder for temporary content (platform::Paths::temporaryContentFolder(), never a
// shared temporary path); a package without links is used in place. cleanup() deletes the copy
// once the compile is done. Links may point outside the package: what they name is copied. Only a
// loop of folders on the current path (a folder that links back to itself or an ancestor) is an
// error; a folder reached twice through different links is copied twice.
//
// Blocking file work on the caller's thread; a plain value.

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "core/result.h"

namespace korvane::speech {

struct QuorrelPackage {
    // The package to compile: the caller's (links resolved in its path) or the private copy.
    std::filesystem::path url;
    // The UUID folder holding the copy; none when the caller's package is used in place.
    std::optional<std::filesystem::path> temporaryDirectory;

    // Resolves `package`'s path, walks everything below it, and copies it when any item is a
    // symbolic link. File-system errors and the cycle error pass through; a failed copy removes
    // its UUID folder.
    static Result<QuorrelPackage> make(const std::filesystem::path& package);

    // Deletes temporaryDirectory when there is one.
    Result<void> cleanup() const;

    // Copies `from` (links in its path resolved) to `to`: a file by the file copy, a folder by
    // creating `to` (its parent must exist) and copying each entry in listing order. `visited`
    // holds the resolved folders on the current path; reaching one of them again fails with
    // QuorrelError::invalidModel "Package contains a symbolic-link cycle". The first failure ends
    // the copy.
    static Result<void> copyResolvingLinks(const std::filesystem::path& from,
                                           const std::filesystem::path& to,
                                           const std::set<std::string>& visited);
};

}  // namespace korvane::speech
