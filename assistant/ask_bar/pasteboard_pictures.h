#pragma once

// Pictures on the clipboard, as the ask bar reads them: an image file copied in the file manager
// (a file-list entry whose content is a picture) wins; otherwise the first picture type the
// clipboard offers, in the order of kPasteboardImageTypes. Main thread (the clipboard's).

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

namespace platform {
class Pasteboard;
class PictureCodec;
}  // namespace platform

// The picture types read from the clipboard, most wanted first.
inline constexpr std::array<std::string_view, 7> kPasteboardImageTypes = {
    "image/png", "image/tiff", "image/jpeg", "image/heic", "image/gif", "image/webp", "image/bmp",
};

// Whether the clipboard holds a picture file or offers a picture type.
bool pasteboardHasImage(const platform::Pasteboard& pasteboard, const platform::PictureCodec& codec);

// The bytes of the first picture file on the clipboard; when there is none, or it cannot be read
// within `maxBytes`, the bytes of the first picture type offered. None when neither gives any.
std::optional<std::string> pasteboardImageData(const platform::Pasteboard& pasteboard,
                                               const platform::PictureCodec& codec,
                                               std::size_t maxBytes);

}  // namespace korvane
