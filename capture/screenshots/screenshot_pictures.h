#pragma once

// The picture work of the screenshot tool, over the picture codec: reading a PNG's size and
// scale into a ScreenshotShot without decoding it, preparing the copy saved into the user's
// folder, and the shelf's thumbnails and cards, decoded straight at the size they need.
//
// Resolution: a picture of scale s (pixels per point, 1 to 3) states 72 × s dots per inch.
// Pure functions, any thread: the service runs them off the main thread.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "capture/screenshots/screenshot_shot.h"
#include "platform/media/picture_codec.h"
#include "settings/capture/screenshot_file_format.h"

namespace korvane {

// The longest side of a shelf thumbnail.
inline constexpr int kScreenshotThumbnailSide = 640;

// The same bytes with the PNG's size and scale: its stated horizontal density over 72, rounded
// to two decimals, taken only from 1 to 3 (else 1; 1 without a density). None when the bytes are
// no PNG or a side is below 1.
std::optional<ScreenshotShot> decodeShot(std::string png);

// The file extension, without its dot, of a picture saved as `format`: "jpg" or "png".
const char* extensionOf(ScreenshotFileFormat format);
// The encoding of a picture saved as `format`.
platform::PictureRendition::Encoding encodingOf(ScreenshotFileFormat format);
// The format of a saved picture by its file's extension, in any letter case: PNG for ".png",
// else JPEG.
ScreenshotFileFormat fileFormatOf(const std::filesystem::path& file);

// The bytes saved into the user's folder (in the format the settings choose): the very PNG for
// `png`; for `jpeg` the picture drawn on
// white at quality 0.9 with 72 × scale dots per inch. None when it does not decode or encode.
std::optional<std::string> preparedForSaving(const platform::PictureCodec& codec,
                                             std::string_view png,
                                             platform::PictureRendition::Encoding format,
                                             double scale);

// The picture scaled down to at most `longestSide` pixels on its longer side, as PNG.
std::optional<platform::EncodedPicture> screenshotThumbnail(
    const platform::PictureCodec& codec, std::string_view png,
    int longestSide = kScreenshotThumbnailSide);

// A shelf card of `width` × `height` pixels (rounded): with `fills` the centre part of the
// picture in the card's shape, else the whole picture, scaled to the card. None for a card side
// below 1 or a picture without size.
std::optional<platform::EncodedPicture> renderCard(const platform::PictureCodec& codec,
                                                   std::string_view png, bool fills, double width,
                                                   double height);

}  // namespace korvane
