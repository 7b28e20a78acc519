#include "capture/markup/markup_item.h"

#include <algorithm>
#include <cmath>

#include "capture/markup/markup_text.h"
#include "core/overloaded.h"
#include "core/text/unicode_text.h"

namespace korvane {

namespace {

Point shifted(Point p, double dx, double dy) {
    return {p.x + dx, p.y + dy};
}

Rect shiftedRect(Rect r, double dx, double dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

// The corner that stays fixed while handle `handle` of `r` is dragged.
Point fixedCorner(const Rect& r, int handle) {
    switch (handle) {
        case 0:
            return {r.maxX(), r.maxY()};
        case 1:
            return {r.minX(), r.maxY()};
        case 2:
            return {r.minX(), r.minY()};
        default:
            return {r.maxX(), r.minY()};
    }
}

std::vector<Point> cornersOf(const Rect& r) {
    return {{r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.maxX(), r.maxY()}, {r.minX(), r.maxY()}};
}

Rect squareAround(Point center, double radius) {
    return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
}

}  // namespace

Rect rectSpanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
}

MarkupItem MarkupItem::moved(double dx, double dy) const {
    MarkupItem copy = *this;
    std::visit(Overloaded{
                   [&](MarkupArrow& k) {
                       k = {shifted(k.from, dx, dy), shifted(k.to, dx, dy)};
                   },
                   [&](MarkupLine& k) {
                       k = {shifted(k.from, dx, dy), shifted(k.to, dx, dy)};
                   },
                   [&](MarkupPen& k) {
                       for (Point& p : k.points)
                           p = shifted(p, dx, dy);
                   },
                   [&](MarkupText& k) { k.origin = shifted(k.origin, dx, dy); },
                   [&](MarkupStep& k) { k.center = shifted(k.center, dx, dy); },
                   [&](auto& box) { box.rect = shiftedRect(box.rect, dx, dy); },
               },
               copy.kind);
    return copy;
}

MarkupItem MarkupItem::resized(int handle, Point point) const {
    MarkupItem copy = *this;
    const auto moveEnd = [&](auto& k) { (handle == 0 ? k.from : k.to) = point; };
    std::visit(
        Overloaded{
            [&](MarkupArrow& k) { moveEnd(k); },
            [&](MarkupLine& k) { moveEnd(k); },
            [](MarkupPen&) {},
            [](MarkupText&) {},
            [](MarkupStep&) {},
            [&](auto& box) { box.rect = rectSpanning(fixedCorner(box.rect, handle), point); },
        },
        copy.kind);
    return copy;
}

std::vector<Point> MarkupItem::handles() const {
    return std::visit(Overloaded{
                          [](const MarkupArrow& k) {
                              return std::vector<Point>{k.from, k.to};
                          },
                          [](const MarkupLine& k) {
                              return std::vector<Point>{k.from, k.to};
                          },
                          [](const MarkupPen&) { return std::vector<Point>{}; },
                          [](const MarkupText&) { return std::vector<Point>{}; },
                          [](const MarkupStep&) { return std::vector<Point>{}; },
                          [](const auto& box) { return cornersOf(box.rect); },
                      },
                      kind);
}

Rect MarkupItem::bounds(double scale, const MarkupTextMeasurer& measurer) const {
    return std::visit(Overloaded{
                          [](const MarkupArrow& k) { return rectSpanning(k.from, k.to); },
                          [](const MarkupLine& k) { return rectSpanning(k.from, k.to); },
                          [](const MarkupPen& k) {
                              if (k.points.empty())
                                  return Rect{};
                              double minX = k.points.front().x, maxX = minX;
                              double minY = k.points.front().y, maxY = minY;
                              for (const Point& p : k.points) {
                                  minX = std::min(minX, p.x);
                                  maxX = std::max(maxX, p.x);
                                  minY = std::min(minY, p.y);
                                  maxY = std::max(maxY, p.y);
                              }
                              return Rect{minX, minY, maxX - minX, maxY - minY};
                          },
                          [&](const MarkupText& k) {
                              const Size size = textSize(style, k.string, scale, measurer);
                              return Rect{k.origin.x, k.origin.y, size.width, size.height};
                          },
                          [&](const MarkupStep& k) {
                              return squareAround(k.center, scale * stepRadius(style.weight));
                          },
                          [](const auto& box) { return box.rect; },
                      },
                      kind);
}

bool MarkupItem::isMeaningful(double minimum) const {
    const auto longEnough = [&](Point a, Point b) {
        return std::hypot(b.x - a.x, b.y - a.y) >= minimum;
    };
    return std::visit(Overloaded{
                          [&](const MarkupArrow& k) { return longEnough(k.from, k.to); },
                          [&](const MarkupLine& k) { return longEnough(k.from, k.to); },
                          [](const MarkupPen& k) { return k.points.size() > 1; },
                          [](const MarkupText& k) { return !trimmedWhitespace(k.string).empty(); },
                          [](const MarkupStep&) { return true; },
                          [&](const auto& box) {
                              return box.rect.width >= minimum && box.rect.height >= minimum;
                          },
                      },
                      kind);
}

}  // namespace korvane
