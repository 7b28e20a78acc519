#pragma once

// Atomic file writes: the new content goes to a temporary file in the same folder, is flushed to
// disk, and is renamed over the destination. A reader sees the old file or the new one, never a
// mix, and a write interrupted at any point before the rename leaves the old file intact.
//
// The temporary file is named ".<destination file name>.tmp-XXXXXX" (six random letters or
// digits) and holds an exclusive flock(2) for as long as its writer lives, so that
// removeStaleTemporaryFiles() can tell the leftovers of a write that was killed from one that is
// still going, in this process or another. Stores use these through core/files/store_file.h.

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "core/result.h"

namespace korvane {

// The bits of a file only its owner may read: every private store's (settings, history,
// sessions, screenshots on the shelf, caches of the user's content).
inline constexpr std::filesystem::perms kOwnerOnlyFilePermissions =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

struct AtomicWriteOptions {
    // Permission bits of the new file. Unset: the destination's own bits when it exists, else
    // 0666 less the process's umask, as any program makes a file the user keeps (an export, a
    // saved note or picture); private stores ask for kOwnerOnlyFilePermissions.
    std::optional<std::filesystem::perms> permissions;
    // Creates missing parent folders first.
    bool createParents = true;
    // Flushes the file and its folder entry to disk, so the new content survives a power cut.
    // Off for files that are only hints (a download's resume validator): there a flush can cost
    // a second on a busy disk, and losing the file costs little; the rename stays atomic.
    bool durable = true;
};

Result<void> writeFileAtomically(const std::filesystem::path& destination, std::string_view content,
                                 const AtomicWriteOptions& options = {});

// 0666 less the process's umask: the bits a new file the user keeps gets.
std::filesystem::perms userFilePermissions();

// AtomicFileWriter: the streamed form of writeFileAtomically, for content that arrives in pieces
// (a download). The pieces go to a temporary file in the destination's folder, created
// exclusively, locked, and readable by the owner only until it is finished; finish() flushes it
// to disk (unless options.durable is off) and gives it its permission bits, commit() then renames it over the destination.
// Destroying a writer that was not committed removes the temporary file, so an abandoned or
// failed write leaves no partial file behind and the destination untouched. The lock is held
// until the writer is committed or destroyed. Not thread-safe; move-only.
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
    // Flushes the content to disk and sets the permission bits. The complete file then waits at
    // temporaryPath() for commit(), or for a caller that places it itself (the writer still
    // removes it when destroyed if it is still there).
    Result<void> finish();
    // Finishes if needed, then renames the temporary file over the destination.
    Result<void> commit();

    const std::filesystem::path& destination() const { return destination_; }
    const std::filesystem::path& temporaryPath() const { return temporary_; }

private:
    AtomicFileWriter(std::filesystem::path destination, std::filesystem::path temporary, int fd,
                     unsigned mode, bool durable);
    void discard();

    std::filesystem::path destination_;
    std::filesystem::path temporary_;
    int fd_ = -1;
    unsigned mode_ = 0644;
    bool durable_ = true;
    bool finished_ = false;
    bool done_ = false;  // committed, or left behind on purpose: nothing to remove
};

// Renames `source` over `destination` in one step and flushes the folder entry: a reader sees
// the old file or the new one, never none. Both must be on the same file system (the same
// folder, as a writer's temporary file is).
Result<void> replaceFile(const std::filesystem::path& source,
                         const std::filesystem::path& destination);

inline constexpr std::size_t kNoSizeLimit = std::numeric_limits<std::size_t>::max();

// Reads a whole regular file, following symlinks, without ever blocking: the file is opened
// non-blocking and checked before a byte is read. Error codes:
//   "not-found"   nothing at `path` (or a dangling symlink)
//   "not-a-file"  a FIFO, device, socket or folder: never read
//   "too-large"   more than `sizeLimit` bytes (at most sizeLimit + 1 bytes are ever read)
//   "io"          anything else (permissions, read errors)
Result<std::string> readFile(const std::filesystem::path& path,
                             std::size_t sizeLimit = kNoSizeLimit);

// Removes the temporary files that interrupted atomic writes left in `folder`: those of
// destinations whose file name starts with `namePrefix`, and only those no live writer holds
// (a writer keeps its file locked). Nothing else in the folder is touched, and nothing below it.
// Returns how many files were removed; a folder that cannot be listed removes none.
std::size_t removeStaleTemporaryFiles(const std::filesystem::path& folder,
                                      std::string_view namePrefix);

// Whether `fileName` has the form of a temporary file of an atomic write to a destination whose
// file name starts with `namePrefix`.
bool isAtomicWriteTemporaryName(std::string_view fileName, std::string_view namePrefix);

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
