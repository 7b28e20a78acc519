#pragma once

// FileTypesSim: the picture extensions of the shared MIME database that tests meet (PNG, JPEG,
// HEIC and HEIF, GIF, TIFF, WebP, BMP, SVG), letter case aside. A test may add others to
// `imageExtensions` (lower case) before it shares the sim between threads.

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

    std::set<std::string> imageExtensions{"png", "jpg", "jpeg", "jpe",  "heic", "heif",
                                          "gif", "tif", "tiff", "webp", "bmp",  "svg"};
};

}  // namespace korvane::platform
