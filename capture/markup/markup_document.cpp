#include "capture/markup/markup_document.h"

#include <algorithm>
#include <cmath>

#include "capture/markup/markup_text.h"
#include "core/overloaded.h"

namespace korvane {

namespace {

double distanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    if (lengthSquared == 0)
        return std::hypot(p.x - a.x, p.y - a.y);
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Closed on every edge: a point exactly `reach` outside the rectangle still hits.
bool withinGrown(Point p, const Rect& r, double reach) {
    return p.x >= r.minX() - reach && p.x <= r.maxX() + reach && p.y >= r.minY() - reach &&
           p.y <= r.maxY() + reach;
}

bool penHit(const MarkupPen& pen, Point p, double reach) {
    if (pen.points.size() == 1)
        return std::hypot(p.x - pen.points[0].x, p.y - pen.points[0].y) <= reach;
    for (std::size_t i = 1; i < pen.points.size(); ++i)
        if (distanceToSegment(p, pen.points[i - 1], pen.points[i]) <= reach)
            return true;
    return false;
}

bool hits(const MarkupItem& item, Point p, double slop, double scale,
          const MarkupTextMeasurer& measurer) {
    const double reach = slop + scale * lineWidth(item.style.weight) / 2;
    return std::visit(
        Overloaded{
            [&](const MarkupArrow& k) { return distanceToSegment(p, k.from, k.to) <= reach; },
            [&](const MarkupLine& k) { return distanceToSegment(p, k.from, k.to) <= reach; },
            [&](const MarkupPen& k) { return penHit(k, p, reach); },
            [&](const MarkupText&) { return withinGrown(p, item.bounds(scale, measurer), reach); },
            [&](const MarkupStep&) { return withinGrown(p, item.bounds(scale, measurer), reach); },
            [&](const auto& box) { return withinGrown(p, box.rect, reach); },
        },
        item.kind);
}

}  // namespace

const MarkupItem* MarkupDocument::item(Uuid id) const {
    const auto found =
        std::find_if(items.begin(), items.end(), [&](const MarkupItem& i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

void MarkupDocument::replace(const MarkupItem& item) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const MarkupItem& i) { return i.id == item.id; });
    if (found != items.end())
        *found = item;
}

void MarkupDocument::remove(Uuid id) {
    std::erase_if(items, [&](const MarkupItem& i) { return i.id == id; });
}

std::int64_t MarkupDocument::nextStepNumber() const {
    std::int64_t largest = 0;
    for (const MarkupItem& i : items)
        if (const auto* step = std::get_if<MarkupStep>(&i.kind))
            largest = std::max(largest, step->number);
    return largest + 1;
}

const MarkupItem* MarkupDocument::itemAt(Point point, double slop, double scale,
                                         const MarkupTextMeasurer& measurer) const {
    for (auto i = items.rbegin(); i != items.rend(); ++i)
        if (hits(*i, point, slop, scale, measurer))
            return &*i;
    return nullptr;
}

}  // namespace korvane
