#pragma once

// PictureCodecSim: a picture codec over a made-up text format, so that tests can make pictures of
// any size without an image library. A picture is "sim-picture <width>x<height>", optionally
// followed by a line break and any filler; its renditions are "sim-jpeg <w>x<h> q<quality>" and
// "sim-png <w>x<h>" (and "sim-heic <w>x<h> q<quality>" where a test lets it encode HEIC), scaled
// as the real codec scales, and decode again (re-encodings and cuts too, see below). Anything
// else does not
// decode. Counts its renders. Safe from any thread.

#include <atomic>
#include <cstddef>

#include "platform/media/picture_codec.h"

namespace korvane::platform {

class PictureCodecSim final : public PictureCodec {
public:
    std::optional<RenderedPicture> render(
        std::string_view bytes, std::span<const PictureRendition> renditions) const override;
    // The renditions of the pixels' size, each followed by " alpha" when `alpha` is kept and the
    // rendition is no JPEG.
    std::optional<RenderedPicture> renderPixels(
        const OpaquePixels& pixels, PixelAlpha alpha,
        std::span<const PictureRendition> renditions) const override;
    // As the test sets heicEncoding (none to start with, as on a desktop without the encoder).
    bool encodesHeic() const override { return heicEncoding; }
    // The size of a picture or of a rendition this codec made.
    std::optional<PictureSize> headerSize(std::string_view bytes) const override;
    // "sim-jpeg <w>x<h> q<quality> dpi<dots>" or "sim-png <w>x<h> dpi<dots>" of the picture's size.
    std::optional<std::string> reencoded(std::string_view bytes,
                                         PictureRendition::Encoding encoding, double quality,
                                         double dotsPerInch) const override;
    // "sim-png <w>x<h> dpi<dots>" of the pixels' size.
    std::optional<std::string> pngOfPixels(const OpaquePixels& pixels,
                                           double dotsPerInch) const override;
    // A picture of this codec as pixels of its size, each pixel's colour made from its place
    // (red x, green y, blue x + y, each modulo 256), opaque.
    std::optional<PremultipliedPixels> decodedPixels(std::string_view bytes) const override;
    // "sim-png <w>x<h> dpi<dots>" of the pixels' size.
    std::optional<std::string> pngOfPremultipliedPixels(const PremultipliedPixels& pixels,
                                                        double dotsPerInch) const override;
    // "sim-png <w>x<h> from <x>,<y> <cw>x<ch>" naming the clipped crop.
    std::optional<EncodedPicture> cut(std::string_view bytes, PictureCrop crop,
                                      PictureSize size) const override;
    // A file that starts as a picture or a rendition of this codec does.
    bool isPictureFile(const std::filesystem::path& file) const override;
    // The size a regular file of this codec's pictures or renditions states.
    std::optional<PictureSize> filePictureSize(const std::filesystem::path& file) const override;
    // White pixels of the file's picture's size scaled down to `longestSide`.
    std::optional<PremultipliedPixels> fileThumbnail(const std::filesystem::path& file,
                                                     int longestSide) const override;

    // The bytes of a picture of that size.
    static std::string picture(PictureSize size);
    // The size a rendition's bytes name; nullopt for anything this codec did not make.
    static std::optional<PictureSize> sizeOfRendition(std::string_view bytes);

    std::size_t rendersForTest() const { return renders_.load(); }
    std::size_t fileThumbnailsForTest() const { return fileThumbnails_.load(); }

    bool heicEncoding = false;

private:
    mutable std::atomic<std::size_t> renders_{0};
    mutable std::atomic<std::size_t> fileThumbnails_{0};
};

}  // namespace korvane::platform
