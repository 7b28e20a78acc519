#include "capture/markup/markup_flattening.h"

#include "capture/markup/markup_drawing.h"

namespace korvane {

std::optional<platform::PremultipliedPixels> renderDocument(
    const MarkupDocument& document, const platform::PremultipliedPixels& source, double scale,
    const MarkupRenderer& renderer) {
    const Rect whole{0, 0, static_cast<double>(source.size.width),
                     static_cast<double>(source.size.height)};
    const std::optional<platform::PictureCrop> area =
        wholePixelArea(document.crop.value_or(whole), source.size);
    if (!area)
        return std::nullopt;
    platform::PremultipliedPixels target{
        .size = {area->width, area->height}, .bytesPerRow = area->width * 4, .bytes = {}};
    target.bytes.assign(static_cast<std::size_t>(target.bytesPerRow) * area->height, '\0');
    {
        const std::unique_ptr<MarkupPainter> painter = renderer.painterOn(
            target, {static_cast<double>(area->x), static_cast<double>(area->y)});
        if (!painter)
            return std::nullopt;
        painter->drawPicture(source);
        for (const MarkupItem& item : document.items)
            drawItem(item, *painter, source, scale);
    }
    return target;
}

}  // namespace korvane
