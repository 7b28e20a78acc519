#pragma once

// What the vdir readers (calendars and reminders) share about their folders: a file's signature,
// which tells a changed file from the one read before, a folder's entries without the hidden ones
// (a sync tool's state, an atomic write's temporary file), a small file's first line, and which
// entries are iCalendar files. Plain functions; any thread.

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvane::platform::internal {

// Far above any real calendar or reminder file; a larger one is left out rather than read whole.
inline constexpr std::size_t kMaxVdirFileBytes = 16 * 1024 * 1024;

struct VdirFileSignature {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;

    bool operator==(const VdirFileSignature&) const = default;
};

// None when there is no regular file at `path` (symlinks followed).
std::optional<VdirFileSignature> vdirSignature(const std::filesystem::path& path);

bool isReadableFolder(const std::filesystem::path& path);

struct VdirEntry {
    std::string name;
    bool isFolder = false;
    bool isFile = false;
};

// The entries of a folder, sorted by name, without hidden ones. Read with readdir: the kernel's
// entry types spare a stat per file.
std::vector<VdirEntry> vdirEntries(const std::filesystem::path& folder);

// The first line of a small file, trimmed, with bytes that are no UTF-8 as U+FFFD (a list's or
// calendar's name); empty when it cannot be read.
std::string vdirFirstLine(const std::filesystem::path& file);

bool isIcsFile(const VdirEntry& entry);

}  // namespace korvane::platform::internal
