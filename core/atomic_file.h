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

// AtomicFileWriter: the streamed form of writeFileAtomically, for content that arrives in pieces
// (a download). The pieces go to a temporary file in the destination's folder, created
// exclusively and readable by the owner only until it is finished; finish() flushes it to disk
// and gives it its permission bits, commit() then renames it over the destination. Destroying a
// writer that was not committed removes the temporary file, so an abandoned or failed write
// leaves no partial file behind and the destination untouched. Not thread-safe; move-only.
class AtomicFileWriter {
public:
    // Creates the temporary file (and, with options.createParents, the missing parent folders).
    // The permission bits are chosen now, as writeFileAtomically does.
    static Result<AtomicFileWriter> open(const std::filesystem::path& destination,
                                         const AtomicWriteOptions& options = {});
    AtomicFileWriter(AtomicFileWriter&& other) noexcept;
    AtomicFileWriter& operator=(AtomicFileWriter&& other) noexcept;
    ~AtomicFileWriter();

    // Appends bytes; refused after finish().
    Result<void> append(std::string_view bytes);
    // Flushes the content to disk, sets the permission bits and closes the file. The complete
    // file then waits at temporaryPath() for commit(), or for a caller that places it itself (the
    // writer still removes it when destroyed if it is still there).
    Result<void> finish();
    // Finishes if needed, then renames the temporary file over the destination.
    Result<void> commit();

    const std::filesystem::path& destination() const { return destination_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    AtomicFileWriter(std::filesystem::path destination, std::filesystem::path temporary, int fd,
                     unsigned mode);
    void discard();

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    unsigned mode_ = 0644;
    bool finished_ = false;
    bool done_ = false;  // committed, or left behind on purpose: nothing to remove
};

// Renames `source` over `destination` in one step and flushes the folder entry: a reader sees
// the old file or the new one, never none. Both must be on the same file system (the same
// folder, as a writer's temporary file is).
Result<void> replaceFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination);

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
