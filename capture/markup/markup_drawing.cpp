#include "capture/markup/markup_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/overloaded.h"

namespace korvane {

namespace {

Point midpoint(Point a, Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

void drawArrow(const MarkupArrow& arrow, MarkupPainter& painter, double width) {
    const double dx = arrow.to.x - arrow.from.x;
    const double dy = arrow.to.y - arrow.from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0)
        return;
    const Point u{dx / length, dy / length};
    // The 11 is in pixels: a short arrow keeps a head it can be told by.
    const double head = std::min(0.6 * length, std::max(11.0, 3.6 * width));
    const Point tip = arrow.to;
    const Point neck{tip.x - 0.8 * head * u.x, tip.y - 0.8 * head * u.y};
    const double half = 0.62 * head;
    MarkupPath shaft;
    shaft.moveTo(arrow.from);
    shaft.lineTo(neck);
    painter.strokePath(shaft);
    MarkupPath headPath;
    headPath.moveTo(tip);
    headPath.lineTo({tip.x - head * u.x - half * u.y, tip.y - head * u.y + half * u.x});
    // The back edge bows in towards the tip.
    headPath.quadTo(neck, {tip.x - head * u.x + half * u.y, tip.y - head * u.y - half * u.x});
    headPath.close();
    painter.fillPath(headPath);
}

void drawStep(const MarkupStep& step, const MarkupItem& item, MarkupPainter& painter,
              double scale) {
    const double radius = scale * stepRadius(item.style.weight);
    MarkupPath disc;
    disc.addEllipse({step.center.x - radius, step.center.y - radius, 2 * radius, 2 * radius});
    painter.fillPath(disc);
    painter.setShadow(std::nullopt);
    const bool light = isLight(item.style.color);
    const MarkupRgb digits = light ? MarkupRgb{0, 0, 0} : MarkupRgb{1, 1, 1};
    const MarkupTextAttributes attributes{
        .font = {.pixelSize = 1.15 * radius, .monospacedDigits = true},
        .fill = digits,
        .outline = digits,
        .outlineWidth = 0,
    };
    const std::string number = std::to_string(step.number);
    const Size size = painter.measure(number, attributes.font);
    painter.drawText(number, {step.center.x - size.width / 2, step.center.y - size.height / 2},
                     attributes);
}

}  // namespace

MarkupPath smoothedPenPath(const std::vector<Point>& points) {
    MarkupPath path;
    if (points.empty())
        return path;
    path.moveTo(points.front());
    const std::size_t n = points.size();
    if (n > 2) {
        for (std::size_t i = 1; i + 1 < n; ++i)
            path.quadTo(points[i], midpoint(points[i], points[i + 1]));
        path.lineTo(points.back());
    } else {
        path.lineTo(points.back());  // one point: a zero-length segment, a dot under a round cap
    }
    return path;
}

std::optional<platform::PictureCrop> wholePixelArea(const Rect& rect, platform::PictureSize size) {
    const double left = std::max(rect.minX(), 0.0);
    const double top = std::max(rect.minY(), 0.0);
    const double right = std::min(rect.maxX(), static_cast<double>(size.width));
    const double bottom = std::min(rect.maxY(), static_cast<double>(size.height));
    if (!(right > left) || !(bottom > top))
        return std::nullopt;
    // Rounded outwards, then clipped to the picture again.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int x1 = std::min(size.width, static_cast<int>(std::ceil(right)));
    const int y1 = std::min(size.height, static_cast<int>(std::ceil(bottom)));
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return std::nullopt;
    return platform::PictureCrop{x0, y0, x1 - x0, y1 - y0};
}

void pixelateRegion(const platform::PremultipliedPixels& source, MarkupPainter& painter,
                    const Rect& rect, double scale) {
    const std::optional<platform::PictureCrop> area = wholePixelArea(rect, source.size);
    if (!area)
        return;
    const double block = 12 * scale;
    const int columns = std::max(1, static_cast<int>(std::ceil(area->width / block)));
    const int rows = std::max(1, static_cast<int>(std::ceil(area->height / block)));
    painter.drawPixelated(source, *area, columns, rows);
}

void drawItem(const MarkupItem& item, MarkupPainter& painter,
              const platform::PremultipliedPixels& source, double scale) {
    const MarkupPaint paint{.rgb = components(item.style.color), .alpha = 1};
    const double width = scale * lineWidth(item.style.weight);
    painter.save();
    painter.setLineWidth(width);
    painter.setStrokePaint(paint);
    painter.setFillPaint(paint);
    // Black at 0.35, blurred over 3 points, k pixels towards the top of the picture: the offset
    // is +k in a device space whose y grows upwards.
    painter.setShadow(MarkupShadow{.dx = 0, .dy = -scale, .blur = 3 * scale, .alpha = 0.35});
    std::visit(Overloaded{
                   [&](const MarkupLine& k) {
                       MarkupPath path;
                       path.moveTo(k.from);
                       path.lineTo(k.to);
                       painter.strokePath(path);
                   },
                   [&](const MarkupArrow& k) { drawArrow(k, painter, width); },
                   [&](const MarkupRectangle& k) {
                       MarkupPath path;
                       path.addRoundedRect(
                           k.rect, std::min({k.rect.width / 2, k.rect.height / 2, 3 * scale}));
                       painter.strokePath(path);
                   },
                   [&](const MarkupEllipse& k) {
                       MarkupPath path;
                       path.addEllipse(k.rect);
                       painter.strokePath(path);
                   },
                   [&](const MarkupPen& k) { painter.strokePath(smoothedPenPath(k.points)); },
                   [&](const MarkupHighlight& k) {
                       painter.setShadow(std::nullopt);
                       painter.setFillPaint({.rgb = paint.rgb, .alpha = 0.38});
                       MarkupPath path;
                       path.addRoundedRect(
                           k.rect, std::min({k.rect.width / 2, k.rect.height / 2, 2 * scale}));
                       painter.fillPath(path);
                   },
                   [&](const MarkupText& k) {
                       painter.drawText(k.string, k.origin, textAttributes(item.style, scale));
                   },
                   [&](const MarkupStep& k) { drawStep(k, item, painter, scale); },
                   [&](const MarkupRedact& k) {
                       painter.setShadow(std::nullopt);
                       pixelateRegion(source, painter, k.rect, scale);
                   },
               },
               item.kind);
    painter.restore();
}

}  // namespace korvane
