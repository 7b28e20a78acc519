#pragma once

// FileTypesSim: the picture extensions of the shared MIME database that tests meet (PNG, JPEG,
// HEIC and HEIF, GIF, TIFF, WebP, BMP, SVG), letter case aside, and the types it knows by name
// that tests meet (pictures, films, sound, PDF, text, archives). A test may add others to
// `imageExtensions` (lower case) and `knownTypes` before it shares the sim between threads.

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

#include "platform/files/file_types.h"

namespace korvane::platform {

class FileTypesSim final : public FileTypes {
public:
    bool isImageExtension(std::string_view extension) const override {
        std::string lower(extension);
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return !lower.empty() && imageExtensions.contains(lower);
    }
    bool isKnownType(std::string_view typeName) const override {
        return knownTypes.contains(std::string(typeName));
    }

    std::set<std::string> imageExtensions{"png", "jpg", "jpeg", "jpe",  "heic", "heif",
                                          "gif", "tif", "tiff", "webp", "bmp",  "svg"};
    std::set<std::string> knownTypes{"image/png",
                                     "image/jpeg",
                                     "image/gif",
                                     "image/webp",
                                     "video/mp4",
                                     "video/webm",
                                     "audio/mpeg",
                                     "audio/flac",
                                     "application/pdf",
                                     "text/plain",
                                     "text/markdown",
                                     "application/zip",
                                     "application/gzip",
                                     "application/x-compressed-tar",
                                     "application/x-cd-image",
                                     "application/octet-stream"};
};

}  // namespace korvane::platform
