#pragma once

// PictureCodec: decodes a picture file's bytes (PNG, JPEG, HEIC, TIFF, GIF, WebP, BMP) and encodes
// scaled copies of it (JPEG at a given quality, or PNG). A port: Qt's image I/O and libheif on
// Linux (linux/media/picture_codec_qt.h), a deterministic in-memory picture format in the sim
// (sim/picture_codec_sim.h). Plain values; render() is safe from any thread, so decoding and
// scaling run off the main thread.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::platform {

struct PictureSize {
    int width = 0;
    int height = 0;

    bool operator==(const PictureSize&) const = default;
};

// The size of a picture scaled down, never up, so that its longer side is at most `longestSide`
// pixels, keeping its proportions (each side rounded to the nearest pixel, at least 1).
PictureSize scaledDownSize(PictureSize size, int longestSide);

// Pictures are refused before decoding when their bytes or the pixel count their header states
// pass these caps: a pasted or dropped file could otherwise take the program's memory (64 million
// pixels decode to 256 MB at four bytes a pixel).
inline constexpr std::size_t kMaxPictureBytes = 262'144'000;
inline constexpr std::int64_t kMaxPicturePixels = 64'000'000;

// Whether a picture of that size may be decoded.
inline bool withinPixelCap(PictureSize size) {
    return static_cast<std::int64_t>(size.width) * size.height <= kMaxPicturePixels;
}

// An encoded picture and its size in pixels.
struct EncodedPicture {
    PictureSize size{};
    std::string bytes{};

    bool operator==(const EncodedPicture&) const = default;
};

// One scaled copy to make of a decoded picture.
struct PictureRendition {
    // HEIC only where the codec can encode it (PictureCodec::encodesHeic()).
    enum class Encoding { jpeg, png, heic };

    int longestSide = 0;  // scaled down to at most this many pixels on its longer side
    Encoding encoding = Encoding::png;
    double quality = 1;  // JPEG and HEIC: 0 (smallest) to 1 (best)
};

// A part of a picture, in pixels from its top-left corner.
struct PictureCrop {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PictureCrop&) const = default;
};

// Opaque pixels as a display holds them: four bytes a pixel, blue, green, red and one unused
// (the 32-bit xRGB word of a little-endian machine), rows `bytesPerRow` apart.
struct OpaquePixels {
    PictureSize size{};
    int bytesPerRow = 0;
    std::string bytes{};
};

// Pixels with transparency as a drawing surface holds them: four bytes a pixel, blue, green, red
// and alpha, the colour premultiplied by the alpha (the 32-bit ARGB word of a little-endian
// machine), in sRGB, rows `bytesPerRow` apart.
struct PremultipliedPixels {
    PictureSize size{};
    int bytesPerRow = 0;
    std::string bytes{};

    bool operator==(const PremultipliedPixels&) const = default;
};
// Whether pixels of `size` at four bytes a pixel, rows `bytesPerRow` apart, fit in `byteCount`.
inline bool pixelRowsAddUp(PictureSize size, int bytesPerRow, std::size_t byteCount) {
    return size.width >= 1 && size.height >= 1 && bytesPerRow >= size.width * 4 &&
           byteCount >=
               static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(size.height);
}

// Whether the pixels' rows hold `size` at four bytes a pixel.
inline bool pixelsAddUp(const OpaquePixels& pixels) {
    return pixelRowsAddUp(pixels.size, pixels.bytesPerRow, pixels.bytes.size());
}
inline bool pixelsAddUp(const PremultipliedPixels& pixels) {
    return pixelRowsAddUp(pixels.size, pixels.bytesPerRow, pixels.bytes.size());
}

// How the fourth byte of each pixel reads: unused, or alpha that the colours are multiplied by
// (the ARGB word of a 32-bit window visual).
enum class PixelAlpha { none, premultiplied };

// A decoded picture's size and the copies asked for, in the order asked.
struct RenderedPicture {
    PictureSize pixelSize{};
    std::vector<EncodedPicture> renditions{};

    bool operator==(const RenderedPicture&) const = default;
};

class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    // Decodes the first picture in `bytes` (the format is read from the content) and makes each
    // rendition in sRGB. nullopt when the bytes pass a cap, do not decode or any encoding fails.
    // Any thread.
    virtual std::optional<RenderedPicture> render(
        std::string_view bytes, std::span<const PictureRendition> renditions) const = 0;
    // The size the picture's header states, read without decoding the picture, so that a caller
    // can refuse one too large to decode; nullopt when the bytes are no picture it reads. Any
    // thread.
    virtual std::optional<PictureSize> headerSize(std::string_view bytes) const = 0;
    // The first picture in `bytes` encoded anew, stating `dotsPerInch` in its header (PNG pHYs,
    // JPEG JFIF density): PNG keeps its transparency; JPEG, which has none, is drawn on white
    // first, at `quality` (0 to 1). nullopt when it passes a cap, does not decode or encode. Any
    // thread.
    virtual std::optional<std::string> reencoded(std::string_view bytes,
                                                 PictureRendition::Encoding encoding,
                                                 double quality, double dotsPerInch) const = 0;
    // Makes each rendition of the pixels, scaled from them (never from an encoded copy), in the
    // order asked; the renditions keep the alpha `alpha` names, except JPEG. `pixelSize` is the
    // pixels' size. nullopt when their size does not add up, passes the pixel cap, or any
    // encoding fails. Any thread.
    virtual std::optional<RenderedPicture> renderPixels(
        const OpaquePixels& pixels, PixelAlpha alpha,
        std::span<const PictureRendition> renditions) const = 0;
    // Whether renditions can be encoded as HEIC here. Any thread.
    virtual bool encodesHeic() const = 0;
    // The pixels as PNG without alpha, stating `dotsPerInch`; read in place, not converted first.
    // nullopt when their size does not add up or encoding fails. Any thread.
    virtual std::optional<std::string> pngOfPixels(const OpaquePixels& pixels,
                                                   double dotsPerInch) const = 0;
    // The first picture in `bytes` decoded into sRGB premultiplied pixels, for drawing over it.
    // nullopt when it passes a cap or does not decode. Any thread.
    virtual std::optional<PremultipliedPixels> decodedPixels(std::string_view bytes) const = 0;
    // The pixels as PNG with their transparency, stating `dotsPerInch`. nullopt when their size
    // does not add up or encoding fails. Any thread.
    virtual std::optional<std::string> pngOfPremultipliedPixels(const PremultipliedPixels& pixels,
                                                                double dotsPerInch) const = 0;
    // `crop` of the first picture (clipped to it) scaled to exactly `size`, as PNG; decoded at no
    // more than the size needed where the format allows it. nullopt when the crop leaves nothing,
    // `size` has a side below 1, or the picture passes a cap or does not decode. Any thread.
    virtual std::optional<EncodedPicture> cut(std::string_view bytes, PictureCrop crop,
                                              PictureSize size) const = 0;
    // Whether the file's content (not its name) is a picture; false when it cannot be read. Any
    // thread.
    virtual bool isPictureFile(const std::filesystem::path& file) const = 0;
    // The size in pixels that the header of the file's first picture states, upright where the
    // header tells an orientation, read without decoding. nullopt when the file is no regular file
    // (a FIFO or a device is never read), passes the byte cap, cannot be read or holds no picture
    // this codec reads. Any thread.
    virtual std::optional<PictureSize> filePictureSize(const std::filesystem::path& file) const = 0;
    // The file's first picture decoded straight to at most `longestSide` pixels on its longer
    // side (never enlarged), upright (its orientation applied), in sRGB; a format that decodes at
    // a reduced size (JPEG) does, so a large photo is never decoded whole. nullopt when
    // `longestSide` is below 1, the file is no regular file, its bytes or the pixels its header
    // states pass a cap, or it does not decode. Any thread.
    virtual std::optional<PremultipliedPixels> fileThumbnail(const std::filesystem::path& file,
                                                             int longestSide) const = 0;
};

}  // namespace korvane::platform
