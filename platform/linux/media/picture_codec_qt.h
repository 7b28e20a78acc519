#pragma once

// PictureCodecQt: the picture codec over Qt's image I/O (PNG, JPEG, GIF, BMP, and TIFF and WebP
// through Qt's image-format plugins) and libheif (HEIC and HEIF, recognised by their content).
// Decoded pictures are converted to sRGB before they are scaled (smoothly) and encoded. Needs no
// QGuiApplication; safe from any thread.

#include "platform/media/picture_codec.h"

namespace korvane::platform {

class PictureCodecQt final : public PictureCodec {
public:
    PictureCodecQt();
    ~PictureCodecQt() override;
    PictureCodecQt(const PictureCodecQt&) = delete;
    PictureCodecQt& operator=(const PictureCodecQt&) = delete;

    std::optional<RenderedPicture> render(
        std::string_view bytes, std::span<const PictureRendition> renditions) const override;
    std::optional<RenderedPicture> renderPixels(
        const OpaquePixels& pixels, PixelAlpha alpha,
        std::span<const PictureRendition> renditions) const override;
    // Where libheif has an HEVC encoder (heic_encoding.h).
    bool encodesHeic() const override;
    std::optional<PictureSize> headerSize(std::string_view bytes) const override;
    std::optional<std::string> reencoded(std::string_view bytes,
                                         PictureRendition::Encoding encoding, double quality,
                                         double dotsPerInch) const override;
    std::optional<std::string> pngOfPixels(const OpaquePixels& pixels,
                                           double dotsPerInch) const override;
    std::optional<PremultipliedPixels> decodedPixels(std::string_view bytes) const override;
    std::optional<std::string> pngOfPremultipliedPixels(const PremultipliedPixels& pixels,
                                                        double dotsPerInch) const override;
    std::optional<EncodedPicture> cut(std::string_view bytes, PictureCrop crop,
                                      PictureSize size) const override;
    // By the file's content, as the desktop's shared MIME database tells it.
    bool isPictureFile(const std::filesystem::path& file) const override;
    std::optional<PictureSize> filePictureSize(const std::filesystem::path& file) const override;
    // Qt's reader decodes JPEG at a reduced size itself and scales other formats smoothly after
    // decoding them; HEIF is decoded whole by libheif, its turns applied, then scaled.
    std::optional<PremultipliedPixels> fileThumbnail(const std::filesystem::path& file,
                                                     int longestSide) const override;
};

}  // namespace korvane::platform
