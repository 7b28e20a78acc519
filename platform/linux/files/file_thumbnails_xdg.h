#pragma once

// FileThumbnailsXdg: thumbnails from the freedesktop thumbnail cache that file managers share
// ($XDG_CACHE_HOME/thumbnails/{normal,large}/<md5 of the file's URI>.png), taken only while its
// recorded modification time is the file's; else a picture file (one Qt reads) decoded scaled
// down. Both reads are bounded: a cached thumbnail up to 4 MB, a picture up to 64 MB and 50
// million pixels, read from regular files only. Writes nothing. Any thread.

#include "platform/files/file_thumbnails.h"

namespace korvane::platform {

class FileThumbnailsXdg final : public FileThumbnails {
public:
    // `thumbnailCache`: normally $XDG_CACHE_HOME/thumbnails.
    explicit FileThumbnailsXdg(std::filesystem::path thumbnailCache);

    std::optional<std::string> thumbnailPng(const std::filesystem::path& path,
                                            int pixels) const override;

    // Where the cache keeps the thumbnail of `file` in its `size` folder ("normal", "large").
    std::filesystem::path cachedThumbnailPath(const std::filesystem::path& file,
                                              const char* size) const;

private:
    std::filesystem::path cache_;
};

}  // namespace korvane::platform
