#include "capture/screenshots/screenshot_pictures.h"

#include <cmath>
#include <utility>

#include "capture/screenshots/png_header.h"
#include "capture/screenshots/shelf/screenshot_card.h"
#include "core/text/ascii_text.h"

namespace korvane {

const char* extensionOf(ScreenshotFileFormat format) {
    return format == ScreenshotFileFormat::jpeg ? "jpg" : "png";
}

platform::PictureRendition::Encoding encodingOf(ScreenshotFileFormat format) {
    return format == ScreenshotFileFormat::jpeg ? platform::PictureRendition::Encoding::jpeg
                                                : platform::PictureRendition::Encoding::png;
}

ScreenshotFileFormat fileFormatOf(const std::filesystem::path& file) {
    return asciiLowercased(file.extension().string()) == ".png" ? ScreenshotFileFormat::png
                                                                : ScreenshotFileFormat::jpeg;
}

std::optional<ScreenshotShot> decodeShot(std::string png) {
    const std::optional<PngHeader> header = readPngHeader(png);
    if (!header || header->width < 1 || header->height < 1)
        return std::nullopt;
    return ScreenshotShot{.png = std::move(png),
                          .pixelWidth = header->width,
                          .pixelHeight = header->height,
                          .scale = header->pixelsPerPoint()};
}

std::optional<std::string> preparedForSaving(const platform::PictureCodec& codec,
                                             std::string_view png,
                                             platform::PictureRendition::Encoding format,
                                             double scale) {
    if (format == platform::PictureRendition::Encoding::png)
        return std::string(png);
    return codec.reencoded(png, platform::PictureRendition::Encoding::jpeg, 0.9, 72 * scale);
}

std::optional<platform::EncodedPicture> screenshotThumbnail(const platform::PictureCodec& codec,
                                                            std::string_view png, int longestSide) {
    const std::optional<platform::PictureSize> size = codec.headerSize(png);
    if (!size || longestSide < 1)
        return std::nullopt;
    return codec.cut(png, {0, 0, size->width, size->height},
                     platform::scaledDownSize(*size, longestSide));
}

std::optional<platform::EncodedPicture> renderCard(const platform::PictureCodec& codec,
                                                   std::string_view png, bool fills, double width,
                                                   double height) {
    if (width < 1 || height < 1)
        return std::nullopt;
    const std::optional<platform::PictureSize> size = codec.headerSize(png);
    if (!size || size->width <= 0 || size->height <= 0)
        return std::nullopt;
    const Size picture{static_cast<double>(size->width), static_cast<double>(size->height)};
    const Rect part = fills ? centerCropRect(picture, {width, height})
                            : Rect{0, 0, picture.width, picture.height};
    const platform::PictureSize card{static_cast<int>(std::round(width)),
                                     static_cast<int>(std::round(height))};
    return codec.cut(png,
                     {static_cast<int>(part.x), static_cast<int>(part.y),
                      static_cast<int>(part.width), static_cast<int>(part.height)},
                     card);
}

}  // namespace korvane
