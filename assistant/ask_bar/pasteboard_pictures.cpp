#include "assistant/ask_bar/pasteboard_pictures.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/files/atomic_file.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane {

namespace {

// The first file on the clipboard whose content is a picture. Each file's content is read to
// tell, so the files after it are never read: a copy of a folder's thousands of files held the
// ask bar at every paste.
std::optional<std::filesystem::path> firstPictureFile(const platform::Pasteboard& pasteboard,
                                                      const platform::PictureCodec& codec) {
    const std::vector<std::filesystem::path> files = pasteboard.files();
    const auto found = std::find_if(files.begin(), files.end(), [&codec](const auto& file) {
        return codec.isPictureFile(file);
    });
    return found != files.end() ? std::optional(*found) : std::nullopt;
}

std::optional<std::string_view> firstOfferedImageType(const platform::Pasteboard& pasteboard) {
    const std::vector<std::string> offered = pasteboard.types();
    for (std::string_view type : kPasteboardImageTypes)
        if (std::find(offered.begin(), offered.end(), type) != offered.end())
            return type;
    return std::nullopt;
}

}  // namespace

bool pasteboardHasImage(const platform::Pasteboard& pasteboard,
                        const platform::PictureCodec& codec) {
    return firstPictureFile(pasteboard, codec) || firstOfferedImageType(pasteboard);
}

std::optional<std::string> pasteboardImageData(const platform::Pasteboard& pasteboard,
                                               const platform::PictureCodec& codec,
                                               std::size_t maxBytes) {
    if (const std::optional<std::filesystem::path> file = firstPictureFile(pasteboard, codec)) {
        if (Result<std::string> bytes = readFile(*file, maxBytes))
            return std::move(*bytes);
    }
    if (std::optional<std::string_view> type = firstOfferedImageType(pasteboard))
        return pasteboard.data(*type);
    return std::nullopt;
}

}  // namespace korvane
