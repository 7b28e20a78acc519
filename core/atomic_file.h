#pragma once

// Atomic file writes: the new content goes to a temporary file in the same folder, is flushed to
// disk, and is renamed over the destination. A reader sees the old file or the new one, never a
// mix, and a write interrupted at any point before the rename leaves the old file intact.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

struct AtomicWriteOptions {
    // Permission bits of the new file; the destination's own bits are kept when it exists and
    // this is unset.
    std::optional<std::filesystem::perms> permissions;
    // Creates missing parent folders first.
    bool createParents = true;
};

Result<void> writeFileAtomically(const std::filesystem::path& destination, std::string_view content,
                                 const AtomicWriteOptions& options = {});

// Reads a whole file. A missing file is the error code "not-found".
Result<std::string> readFile(const std::filesystem::path& path);

// Renames an undecodable file aside (same folder, ".corrupt-YYYYMMDD-HHMMSS" appended) so that the
// next write does not destroy what the user had. Returns the new path.
Result<std::filesystem::path> moveAside(const std::filesystem::path& path);

namespace internal {
// Test seam: called after the temporary file is written and synced, before the rename. Returning
// false simulates a crash at that point (the temporary file is left behind as a crash would).
using BeforeRenameHookForTest = bool (*)(const std::filesystem::path& temporary);
void setBeforeRenameHookForTest(BeforeRenameHookForTest hook);
}  // namespace internal

}  // namespace korvane
