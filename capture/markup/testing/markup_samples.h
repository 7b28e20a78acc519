#pragma once

// Sample pictures and documents for the markup tests and benchmarks: an opaque gradient picture,
// and item i of a document spread over a picture, cycling through seven kinds (rectangle, arrow,
// shadowed text, redaction, pen, step, highlight) in every colour and weight.

#include <cstddef>

#include "capture/markup/markup_item.h"
#include "capture/markup/markup_style.h"
#include "platform/media/picture_codec.h"

namespace korvane::testing {

// An opaque gradient: red x, green y, blue x + y (each modulo 256), premultiplied BGRA.
inline platform::PremultipliedPixels gradientPicture(int width, int height) {
    platform::PremultipliedPixels pixels{
        .size = {width, height}, .bytesPerRow = width * 4, .bytes = {}};
    pixels.bytes.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            char* p = pixels.bytes.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            p[0] = static_cast<char>((x + y) & 0xff);
            p[1] = static_cast<char>(y & 0xff);
            p[2] = static_cast<char>(x & 0xff);
            p[3] = static_cast<char>(0xff);
        }
    return pixels;
}

// Item `i` of a document spread over a `width` x `height` picture (at least 320 x 220).
inline MarkupItem spreadMarkupItem(int i, int width, int height) {
    const double x = (i * 97) % (width - 300) + 20;
    const double y = (i * 61) % (height - 200) + 20;
    const MarkupStyle style{kAllMarkupColors[static_cast<std::size_t>(i) % 8],
                            kAllMarkupWeights[static_cast<std::size_t>(i) % 3]};
    MarkupKind kind;
    switch (i % 7) {
        case 0:
            kind = MarkupRectangle{{x, y, 180, 90}};
            break;
        case 1:
            kind = MarkupArrow{{x, y}, {x + 200, y + 80}};
            break;
        case 2:
            kind = MarkupText{{x, y}, "Shadowed text"};
            break;
        case 3:
            kind = MarkupRedact{{x, y, 160, 60}};
            break;
        case 4: {
            MarkupPen pen;
            for (int p = 0; p < 24; ++p)
                pen.points.push_back({x + p * 8, y + (p % 5) * 6});
            kind = pen;
            break;
        }
        case 5:
            kind = MarkupStep{{x + 20, y + 20}, i};
            break;
        default:
            kind = MarkupHighlight{{x, y, 220, 30}};
            break;
    }
    return {.id = Uuid::random(), .kind = kind, .style = style};
}

}  // namespace korvane::testing
