#include "assistant/ask_bar/pasteboard_pictures.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/files/atomic_file.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane {

namespace {

// The files on the clipboard whose content is a picture, in the clipboard's order.
std::vector<std::filesystem::path> pictureFiles(const platform::Pasteboard& pasteboard,
                                                const platform::PictureCodec& codec) {
    std::vector<std::filesystem::path> files = pasteboard.files();
    std::erase_if(files, [&codec](const std::filesystem::path& file) {
        return !codec.isPictureFile(file);
    });
    return files;
}

std::optional<std::string_view> firstOfferedImageType(const platform::Pasteboard& pasteboard) {
    const std::vector<std::string> offered = pasteboard.types();
    for (std::string_view type : kPasteboardImageTypes)
        if (std::find(offered.begin(), offered.end(), type) != offered.end()) return type;
    return std::nullopt;
}

}  // namespace

bool pasteboardHasImage(const platform::Pasteboard& pasteboard,
                        const platform::PictureCodec& codec) {
    return !pictureFiles(pasteboard, codec).empty() || firstOfferedImageType(pasteboard);
}

std::optional<std::string> pasteboardImageData(const platform::Pasteboard& pasteboard,
                                               const platform::PictureCodec& codec,
                                               std::size_t maxBytes) {
    const std::vector<std::filesystem::path> files = pictureFiles(pasteboard, codec);
    if (!files.empty()) {
        if (Result<std::string> bytes = readFile(files.front(), maxBytes)) return std::move(*bytes);
    }
    if (std::optional<std::string_view> type = firstOfferedImageType(pasteboard))
        return pasteboard.data(*type);
    return std::nullopt;
}

}  // namespace korvane
