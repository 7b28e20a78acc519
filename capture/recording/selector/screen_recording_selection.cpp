#include "capture/recording/selector/screen_recording_selection.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvane {
namespace {

Rect movedBy(const Rect& rect, double dx, double dy) {
    return {rect.x + dx, rect.y + dy, rect.width, rect.height};
}

Point clampedTo(Point point, const Rect& frame) {
    return {std::clamp(point.x, 0.0, frame.width), std::clamp(point.y, 0.0, frame.height)};
}

std::optional<Rect> intersection(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.minX(), b.minX());
    const double y0 = std::max(a.minY(), b.minY());
    const double x1 = std::min(a.maxX(), b.maxX());
    const double y1 = std::min(a.maxY(), b.maxY());
    if (x1 <= x0 || y1 <= y0)
        return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

ScreenRecordingSelection::ScreenRecordingSelection(bool picksWindows,
                                                   std::vector<SelectorWindow> windows)
    : picksWindows_(picksWindows), windows_(std::move(windows)) {}

const SelectorWindow* ScreenRecordingSelection::windowAt(Point global) const {
    for (const SelectorWindow& window : windows_)
        if (window.frame.contains(global))
            return &window;
    return nullptr;
}

void ScreenRecordingSelection::changed() {
    if (onChange_)
        onChange_();
}

void ScreenRecordingSelection::setChoice(std::optional<Choice> choice) {
    if (choice_ == choice)
        return;
    choice_ = std::move(choice);
    changed();
}

void ScreenRecordingSelection::setHovered(std::optional<Hovered> hovered) {
    if (hovered_ == hovered)
        return;
    hovered_ = std::move(hovered);
    changed();
}

void ScreenRecordingSelection::mouseMoved(const SelectorDisplay& display, Point point) {
    if (!picksWindows_ || choice_)
        return;
    const SelectorWindow* hit = windowAt({point.x + display.frame.x, point.y + display.frame.y});
    // Moves inside one window change nothing, so they cause no redraw.
    if (!hit && !hovered_)
        return;
    if (hit && hovered_ && hovered_->window == hit->id)
        return;
    setHovered(hit ? std::optional<Hovered>{Hovered{hit->id, hit->frame}} : std::nullopt);
}

void ScreenRecordingSelection::mouseDown(const SelectorDisplay& display, Point point) {
    if (picksWindows_) {
        const SelectorWindow* hit =
            windowAt({point.x + display.frame.x, point.y + display.frame.y});
        if (!hit)
            return;
        hovered_.reset();
        choice_ = Choice{Choice::Kind::window, hit->id, hit->frame};
        changed();
        return;
    }
    if (choice_ && choice_->kind == Choice::Kind::area && choice_->number == display.id) {
        const Rect r = movedBy(choice_->rect, -display.frame.x, -display.frame.y);
        const auto handles = selectorHandlePoints(r);
        for (int i = 0; i < 8; ++i) {
            const Point h = handles[static_cast<std::size_t>(i)];
            if (std::hypot(point.x - h.x, point.y - h.y) <= kSelectorHandleReach) {
                drag_ = Drag{Drag::Kind::resizing, display.id, r,
                             handles[static_cast<std::size_t>(selectorOppositeHandle(i))]};
                return;
            }
        }
        if (r.contains(point)) {
            drag_ = Drag{Drag::Kind::moving, display.id, r, point};
            return;
        }
    }
    drag_ = Drag{Drag::Kind::drawing, display.id, {}, point};
    setChoice(std::nullopt);
}

void ScreenRecordingSelection::mouseDragged(const SelectorDisplay& display, Point point,
                                            bool shiftHeld) {
    // A gesture stays on the display it began on.
    if (!drag_ || drag_->display != display.id)
        return;
    const Rect& bounds = display.frame;
    Point q = clampedTo(point, bounds);
    Rect result;
    switch (drag_->kind) {
        case Drag::Kind::drawing: {
            const Point s = drag_->point;
            if (shiftHeld) {
                const double side = std::max(std::abs(q.x - s.x), std::abs(q.y - s.y));
                q.x = q.x < s.x ? s.x - side : s.x + side;
                q.y = q.y < s.y ? s.y - side : s.y + side;
                q = clampedTo(q, bounds);
            }
            result = {std::min(q.x, s.x), std::min(q.y, s.y), std::abs(s.x - q.x),
                      std::abs(s.y - q.y)};
            break;
        }
        case Drag::Kind::moving: {
            const Rect& r = drag_->start;
            result = movedBy(r, q.x - drag_->point.x, q.y - drag_->point.y);
            result.x = std::min(std::max(result.x, 0.0), bounds.width - r.width);
            result.y = std::min(std::max(result.y, 0.0), bounds.height - r.height);
            break;
        }
        case Drag::Kind::resizing: {
            const Rect& r = drag_->start;
            const Point a = drag_->point;
            result = r;
            if (a.x != r.midX()) {
                result.x = std::min(q.x, a.x);
                result.width = std::abs(a.x - q.x);
            }
            if (a.y != r.midY()) {
                result.y = std::min(q.y, a.y);
                result.height = std::abs(a.y - q.y);
            }
            break;
        }
    }
    setChoice(
        Choice{Choice::Kind::area, display.id, movedBy(result, display.frame.x, display.frame.y)});
}

void ScreenRecordingSelection::mouseUp() {
    drag_.reset();
    if (choice_ && choice_->kind == Choice::Kind::area &&
        (choice_->rect.width < kSelectorMinimumAreaSide ||
         choice_->rect.height < kSelectorMinimumAreaSide))
        setChoice(std::nullopt);
}

void ScreenRecordingSelection::switchMode() {
    picksWindows_ = !picksWindows_;
    hovered_.reset();
    choice_.reset();
    drag_.reset();
    changed();
}

std::optional<Rect> ScreenRecordingSelection::choiceRectOn(const SelectorDisplay& display) const {
    if (!choice_)
        return std::nullopt;
    const Rect local = movedBy(choice_->rect, -display.frame.x, -display.frame.y);
    if (choice_->kind == Choice::Kind::area)
        return choice_->number == display.id ? std::optional<Rect>{local} : std::nullopt;
    // A window spanning two displays shows whole on both.
    if (!intersection(local, {0, 0, display.frame.width, display.frame.height}))
        return std::nullopt;
    return local;
}

std::array<Point, 8> selectorHandlePoints(const Rect& r) {
    return {{{r.minX(), r.maxY()},
             {r.maxX(), r.maxY()},
             {r.maxX(), r.minY()},
             {r.minX(), r.minY()},
             {r.midX(), r.maxY()},
             {r.maxX(), r.midY()},
             {r.midX(), r.minY()},
             {r.minX(), r.midY()}}};
}

int selectorOppositeHandle(int handle) {
    return handle < 4 ? (handle + 2) % 4 : 4 + (handle - 4 + 2) % 4;
}

std::optional<ScreenRecordingTarget> selectorTargetOf(
    const std::optional<ScreenRecordingSelection::Choice>& choice,
    const std::vector<SelectorDisplay>& displays) {
    using Choice = ScreenRecordingSelection::Choice;
    if (!choice)
        return std::nullopt;
    if (choice->kind == Choice::Kind::window)
        return ScreenRecordingTarget{ScreenRecordingTarget::Window{choice->number}};
    const auto display = std::ranges::find(displays, choice->number, &SelectorDisplay::id);
    if (display == displays.end())
        return std::nullopt;
    const Rect& f = display->frame;
    Rect rect{};
    if (const auto m = intersection(choice->rect, f)) {
        // Whole points: the origin rounded down, the far edges up, then cut to the display.
        const double x0 = std::floor(m->minX() - f.x);
        const double y0 = std::floor(m->minY() - f.y);
        const double x1 = std::min(std::ceil(m->maxX() - f.x), f.width);
        const double y1 = std::min(std::ceil(m->maxY() - f.y), f.height);
        rect = {std::max(x0, 0.0), std::max(y0, 0.0), x1 - std::max(x0, 0.0),
                y1 - std::max(y0, 0.0)};
    }
    return ScreenRecordingTarget{ScreenRecordingTarget::Area{choice->number, rect}};
}

Rect selectorBarFrame(Size bar, const std::optional<Rect>& choice, Size bounds) {
    const double w = bar.width;
    const double h = bar.height;
    double x = bounds.width / 2 - w / 2;
    double y = bounds.height - 90 - h;
    if (choice) {
        const Rect& r = *choice;
        x = r.midX() - w / 2;
        y = r.maxY() + 12;
        if (y + h > bounds.height - 12)
            y = r.minY() - h - 12;
        if (y < 12)
            y = r.maxY() - 12 - h;
    }
    x = std::min(std::max(x, 12.0), bounds.width - w - 12);
    return {x, y, w, h};
}

Rect selectorSizeLabelBox(const Rect& choice, Size text) {
    const double width = text.width + 12;
    const double height = text.height + 6;
    double y = choice.minY() - 6 - height;
    if (y < 4)
        y = choice.minY() + 6;
    return {choice.minX(), y, width, height};
}

std::string selectorSizeLabelText(const Rect& choice) {
    return std::to_string(static_cast<long long>(std::lround(choice.width))) + " \u00d7 " +
           std::to_string(static_cast<long long>(std::lround(choice.height)));
}

}  // namespace korvane
