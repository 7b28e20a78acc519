#include "platform/sim/media/picture_codec_sim.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <fstream>

namespace korvane::platform {

namespace {

// Reads "<width>x<height>" (both positive) as the whole of `text`.
std::optional<PictureSize> readSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    PictureSize size;
    const auto number = [](std::string_view digits, int& value) {
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return error == std::errc() && end == digits.data() + digits.size() && value > 0;
    };
    if (!number(text.substr(0, x), size.width) || !number(text.substr(x + 1), size.height))
        return std::nullopt;
    return size;
}

// The first line, after `prefix`, of `bytes` as a size; or the first word after it for
// renditions, which carry more after the size.
std::optional<PictureSize> sizeAfter(std::string_view bytes, std::string_view prefix) {
    if (!bytes.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = bytes.substr(prefix.size());
    rest = rest.substr(0, rest.find_first_of(" \n"));
    return readSize(rest);
}

std::string simRendition(PictureSize scaled, const PictureRendition& rendition) {
    switch (rendition.encoding) {
        case PictureRendition::Encoding::jpeg:
            return fmt::format("sim-jpeg {}x{} q{}", scaled.width, scaled.height,
                               rendition.quality);
        case PictureRendition::Encoding::heic:
            return fmt::format("sim-heic {}x{} q{}", scaled.width, scaled.height,
                               rendition.quality);
        case PictureRendition::Encoding::png:
            break;
    }
    return fmt::format("sim-png {}x{}", scaled.width, scaled.height);
}

}  // namespace

std::string PictureCodecSim::picture(PictureSize size) {
    return fmt::format("sim-picture {}x{}", size.width, size.height);
}

std::optional<PictureSize> PictureCodecSim::sizeOfRendition(std::string_view bytes) {
    if (auto size = sizeAfter(bytes, "sim-jpeg "))
        return size;
    if (auto size = sizeAfter(bytes, "sim-heic "))
        return size;
    return sizeAfter(bytes, "sim-png ");
}

std::optional<PictureSize> PictureCodecSim::headerSize(std::string_view bytes) const {
    if (auto size = sizeAfter(bytes, "sim-picture "))
        return size;
    return sizeOfRendition(bytes);
}

bool PictureCodecSim::isPictureFile(const std::filesystem::path& file) const {
    std::ifstream stream(file, std::ios::binary);
    std::string head(64, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return headerSize(head).has_value();
}

std::optional<RenderedPicture> PictureCodecSim::render(
    std::string_view bytes, std::span<const PictureRendition> renditions) const {
    ++renders_;
    // Its own renditions decode again, as real encoded pictures do.
    const std::optional<PictureSize> size = headerSize(bytes);
    if (!size || bytes.size() > kMaxPictureBytes || !withinPixelCap(*size))
        return std::nullopt;
    RenderedPicture rendered{.pixelSize = *size, .renditions = {}};
    for (const PictureRendition& rendition : renditions) {
        if (rendition.encoding == PictureRendition::Encoding::heic && !heicEncoding)
            return std::nullopt;
        const PictureSize scaled = scaledDownSize(*size, rendition.longestSide);
        rendered.renditions.push_back({.size = scaled, .bytes = simRendition(scaled, rendition)});
    }
    return rendered;
}

std::optional<RenderedPicture> PictureCodecSim::renderPixels(
    const OpaquePixels& pixels, PixelAlpha alpha,
    std::span<const PictureRendition> renditions) const {
    ++renders_;
    if (!pixelsAddUp(pixels) || !withinPixelCap(pixels.size))
        return std::nullopt;
    RenderedPicture rendered{.pixelSize = pixels.size, .renditions = {}};
    for (const PictureRendition& rendition : renditions) {
        if (rendition.encoding == PictureRendition::Encoding::heic && !heicEncoding)
            return std::nullopt;
        const PictureSize scaled = scaledDownSize(pixels.size, rendition.longestSide);
        std::string encoded = simRendition(scaled, rendition);
        if (alpha == PixelAlpha::premultiplied &&
            rendition.encoding != PictureRendition::Encoding::jpeg)
            encoded += " alpha";
        rendered.renditions.push_back({.size = scaled, .bytes = std::move(encoded)});
    }
    return rendered;
}

std::optional<std::string> PictureCodecSim::reencoded(std::string_view bytes,
                                                      PictureRendition::Encoding encoding,
                                                      double quality, double dotsPerInch) const {
    const std::optional<PictureSize> size = headerSize(bytes);
    if (!size || bytes.size() > kMaxPictureBytes || !withinPixelCap(*size))
        return std::nullopt;
    if (encoding == PictureRendition::Encoding::jpeg)
        return fmt::format("sim-jpeg {}x{} q{} dpi{}", size->width, size->height, quality,
                           dotsPerInch);
    return fmt::format("sim-png {}x{} dpi{}", size->width, size->height, dotsPerInch);
}

std::optional<EncodedPicture> PictureCodecSim::cut(std::string_view bytes, PictureCrop crop,
                                                   PictureSize size) const {
    const std::optional<PictureSize> whole = headerSize(bytes);
    if (!whole || size.width < 1 || size.height < 1 || !withinPixelCap(*whole))
        return std::nullopt;
    const int left = std::max(crop.x, 0);
    const int top = std::max(crop.y, 0);
    const int right = std::min(crop.x + crop.width, whole->width);
    const int bottom = std::min(crop.y + crop.height, whole->height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    return EncodedPicture{.size = size,
                          .bytes = fmt::format("sim-png {}x{} from {},{} {}x{}", size.width,
                                               size.height, left, top, right - left, bottom - top)};
}

std::optional<std::string> PictureCodecSim::pngOfPixels(const OpaquePixels& pixels,
                                                        double dotsPerInch) const {
    if (!pixelsAddUp(pixels))
        return std::nullopt;
    return fmt::format("sim-png {}x{} dpi{}", pixels.size.width, pixels.size.height, dotsPerInch);
}

}  // namespace korvane::platform

namespace korvane::platform {

std::optional<PremultipliedPixels> PictureCodecSim::decodedPixels(std::string_view bytes) const {
    const std::optional<PictureSize> size = headerSize(bytes);
    if (!size || bytes.size() > kMaxPictureBytes || !withinPixelCap(*size))
        return std::nullopt;
    PremultipliedPixels pixels{.size = *size, .bytesPerRow = size->width * 4, .bytes = {}};
    pixels.bytes.resize(static_cast<std::size_t>(pixels.bytesPerRow) * size->height);
    for (int y = 0; y < size->height; ++y) {
        for (int x = 0; x < size->width; ++x) {
            char* pixel = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.bytesPerRow +
                          static_cast<std::size_t>(x) * 4;
            pixel[0] = static_cast<char>((x + y) & 0xff);
            pixel[1] = static_cast<char>(y & 0xff);
            pixel[2] = static_cast<char>(x & 0xff);
            pixel[3] = static_cast<char>(0xff);
        }
    }
    return pixels;
}

std::optional<std::string> PictureCodecSim::pngOfPremultipliedPixels(
    const PremultipliedPixels& pixels, double dotsPerInch) const {
    if (!pixelsAddUp(pixels))
        return std::nullopt;
    return fmt::format("sim-png {}x{} dpi{}", pixels.size.width, pixels.size.height, dotsPerInch);
}

}  // namespace korvane::platform

namespace korvane::platform {

namespace {

// The head of a regular file (a FIFO or device in its place is not read), enough for a header.
std::optional<std::string> simFileHead(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMaxPictureBytes || error)
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    std::string head(64, '\0');
    stream.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    return head;
}

}  // namespace

std::optional<PictureSize> PictureCodecSim::filePictureSize(
    const std::filesystem::path& file) const {
    const auto head = simFileHead(file);
    return head ? headerSize(*head) : std::nullopt;
}

std::optional<PremultipliedPixels> PictureCodecSim::fileThumbnail(const std::filesystem::path& file,
                                                                  int longestSide) const {
    if (longestSide < 1)
        return std::nullopt;
    const auto size = filePictureSize(file);
    if (!size || !withinPixelCap(*size))
        return std::nullopt;
    ++fileThumbnails_;
    const PictureSize scaled = scaledDownSize(*size, longestSide);
    PremultipliedPixels pixels{.size = scaled, .bytesPerRow = scaled.width * 4, .bytes = {}};
    pixels.bytes.assign(static_cast<std::size_t>(pixels.bytesPerRow) * scaled.height, '\xff');
    return pixels;
}

}  // namespace korvane::platform
