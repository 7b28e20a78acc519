#pragma once

// FolderScanner: reads what a folder holds, for the downloads and wallpaper tools: whether the
// folder can be read at all, its direct children with sizes, dates, types and the links they were
// downloaded from (or only their names), and the status of one file. It never opens a file it lists
// (a FIFO or a device in the folder cannot block it) and follows no link more than the system
// allows.
//
// Any thread; the calls hold no state and may block on a slow file system, so the downloads
// service makes them off the main thread.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"

namespace korvane::platform {

// What a folder answered: readable, there but not readable (no permission, or not a folder), or
// not there (nor a folder on the way to it).
enum class FolderAccess { allowed, denied, missing };

// One direct child of a folder.
struct FolderItem {
    std::string name;
    bool isDirectory = false;
    // Bytes; 0 for directories.
    std::int64_t size = 0;
    // Its birth time where the file system keeps one, else its modification time.
    WallTime added{};
    std::optional<WallTime> modified;
    // The MIME type its name tells (shared-mime-info), when it tells one; none for directories.
    std::optional<std::string> mimeType;
    // The freedesktop attributes a browser writes on a download: the address of the file and of
    // the page it came from, each at most 65,535 bytes; none for directories.
    std::optional<std::string> originUrl;
    std::optional<std::string> referrerUrl;

    bool operator==(const FolderItem&) const = default;
};

struct FileStatus {
    bool isDirectory = false;
    std::int64_t size = 0;
    WallTime modified{};

    bool operator==(const FileStatus&) const = default;
};

class FolderScanner {
public:
    virtual ~FolderScanner() = default;

    virtual FolderAccess probe(const std::filesystem::path& folder) const = 0;
    // The children in the order the folder gives them, hidden ones included; an item that cannot
    // be read is left out. None when the folder cannot be read.
    virtual std::optional<std::vector<FolderItem>> list(
        const std::filesystem::path& folder) const = 0;
    // The names of the children in the order the folder gives them, hidden ones included, without
    // looking at any child (cheap for a folder of many thousands). None when the folder cannot be
    // read, and for anything that is no folder.
    virtual std::optional<std::vector<std::string>> names(
        const std::filesystem::path& folder) const = 0;
    // Through links; none when nothing is there or it cannot be read.
    virtual std::optional<FileStatus> status(const std::filesystem::path& file) const = 0;
};

}  // namespace korvane::platform
