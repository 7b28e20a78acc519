#pragma once

// FileThumbnails: small pictures of the user's files, for the downloads views: the desktop's
// shared thumbnail cache entry of a file when a file manager made one, else, for a picture file,
// the picture itself scaled down. Nothing else is decoded (documents, films and folders get the
// icon of their type from the caller).
//
// Any thread; a call reads files and may block on a slow file system, so callers make it off the
// main thread.

#include <filesystem>
#include <optional>
#include <string>

namespace korvane::platform {

class FileThumbnails {
public:
    virtual ~FileThumbnails() = default;

    // A PNG at most `pixels` on its longer side (a cached thumbnail may be up to twice that) of
    // the regular file at `path` (through links). None for anything else (a folder, a FIFO, a
    // device), for a file that is no picture, too large, or cannot be read.
    virtual std::optional<std::string> thumbnailPng(const std::filesystem::path& path,
                                                    int pixels) const = 0;
};

}  // namespace korvane::platform
