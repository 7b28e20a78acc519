#include "capture/screenshots/png_header.h"

#include <cmath>

namespace korvane {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i]));
    };
    return (byte(0) << 24) | (byte(1) << 16) | (byte(2) << 8) | byte(3);
}

}  // namespace

std::optional<PngHeader> readPngHeader(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature))
        return std::nullopt;
    PngHeader header;
    bool sawHeader = false;
    std::size_t at = kPngSignature.size();
    // Each chunk: length, type, data, CRC. pHYs must come before the first IDAT.
    while (at + 8 <= bytes.size()) {
        const std::uint32_t length = bigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::size_t dataAt = at + 8;
        if (length > bytes.size() - dataAt)
            break;
        if (!sawHeader) {
            if (type != "IHDR" || length < 8)
                return std::nullopt;
            header.width = bigEndian32(bytes, dataAt);
            header.height = bigEndian32(bytes, dataAt + 4);
            sawHeader = true;
        } else if (type == "pHYs" && length >= 9) {
            const std::uint32_t perUnitX = bigEndian32(bytes, dataAt);
            const bool metre = bytes[dataAt + 8] == 1;
            if (metre && perUnitX > 0)
                header.dotsPerInch = perUnitX * 0.0254;
        } else if (type == "IDAT" || type == "IEND") {
            break;
        }
        at = dataAt + length + 4;
    }
    if (!sawHeader)
        return std::nullopt;
    return header;
}

double PngHeader::pixelsPerPoint() const {
    if (!dotsPerInch)
        return 1;
    const double scale = std::round(*dotsPerInch / 72 * 100) / 100;
    return scale >= 1 && scale <= 3 ? scale : 1;
}

double statedPixelsPerPoint(std::string_view bytes) {
    const std::optional<PngHeader> header = readPngHeader(bytes);
    return header ? header->pixelsPerPoint() : 1;
}

}  // namespace korvane
