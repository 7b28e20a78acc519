#include "capture/markup/markup_canvas_controller.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "capture/markup/markup_drawing.h"
#include "core/overloaded.h"
#include "core/text/unicode_text.h"

namespace korvane {

namespace {

// Margin around the picture, the reach of a handle and a crop corner, the hit slop and the
// size of a crop corner's square, in view points.
constexpr double kCanvasMargin = 24;
constexpr double kGrabDistance = 8;
constexpr double kHitSlop = 6;
constexpr double kCropCornerSize = 8;
constexpr double kSelectionOutset = 4;

double distanceBetween(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The corners in the order top-left, top-right, bottom-right, bottom-left.
std::array<Point, 4> cornersOfRect(const Rect& r) {
    return {Point{r.minX(), r.minY()}, Point{r.maxX(), r.minY()}, Point{r.maxX(), r.maxY()},
            Point{r.minX(), r.maxY()}};
}

}  // namespace

MarkupCanvasController::MarkupCanvasController(MarkupSession& session, Actions actions)
    : session_(session), actions_(std::move(actions)), lastTool_(session.tool()) {
    sessionChanges_ = session_.changes().subscribe([this](std::uint64_t) { sessionDidChange(); });
}

MarkupCanvasController::~MarkupCanvasController() = default;

void MarkupCanvasController::redraw() {
    redraws_.set(redraws_.get() + 1);
}

void MarkupCanvasController::sessionDidChange() {
    if (session_.tool() != lastTool_) {
        lastTool_ = session_.tool();
        commitTextEditing();
    }
    redraw();
}

void MarkupCanvasController::setViewSize(Size size) {
    viewSize_ = size;
    redraw();
}

Rect MarkupCanvasController::wholePicture() const {
    return {0, 0, static_cast<double>(session_.image().size.width),
            static_cast<double>(session_.image().size.height)};
}

Rect MarkupCanvasController::cropRectOrWhole() const {
    return session_.cropDraft().value_or(wholePicture());
}

Rect MarkupCanvasController::visibleImageRect() const {
    if (session_.tool() != MarkupTool::crop && session_.history().current.crop)
        return *session_.history().current.crop;
    return wholePicture();
}

double MarkupCanvasController::displayScale() const {
    const Rect visible = visibleImageRect();
    const double fit =
        std::min(std::max(viewSize_.width - 2 * kCanvasMargin, 1.0) / visible.width,
                 std::max(viewSize_.height - 2 * kCanvasMargin, 1.0) / visible.height);
    return std::min(fit, 2 / session_.scale());
}

Rect MarkupCanvasController::imageRect() const {
    const Rect visible = visibleImageRect();
    const double s = displayScale();
    const double width = s * visible.width;
    const double height = s * visible.height;
    return {(viewSize_.width - width) / 2, (viewSize_.height - height) / 2, width, height};
}

Point MarkupCanvasController::imagePoint(Point view) const {
    const Rect visible = visibleImageRect();
    const Rect shown = imageRect();
    const double s = displayScale();
    return {visible.minX() + (view.x - shown.minX()) / s,
            visible.minY() + (view.y - shown.minY()) / s};
}

Point MarkupCanvasController::viewPoint(Point image) const {
    const Rect visible = visibleImageRect();
    const Rect shown = imageRect();
    const double s = displayScale();
    return {shown.minX() + s * (image.x - visible.minX()),
            shown.minY() + s * (image.y - visible.minY())};
}

Point MarkupCanvasController::clampToImage(Point image) const {
    const Rect whole = wholePicture();
    return {std::clamp(image.x, 0.0, whole.width), std::clamp(image.y, 0.0, whole.height)};
}

MarkupItem MarkupCanvasController::makeShape(Point a, Point b) const {
    return makeShape(a, b, MarkupItem{.id = Uuid::random(), .kind = {}, .style = session_.style()});
}

MarkupItem MarkupCanvasController::makeShape(Point a, Point b, const MarkupItem& carrying) const {
    MarkupItem shape = carrying;
    switch (session_.tool()) {
        case MarkupTool::arrow:
            shape.kind = MarkupArrow{a, b};
            break;
        case MarkupTool::line:
            shape.kind = MarkupLine{a, b};
            break;
        case MarkupTool::rectangle:
            shape.kind = MarkupRectangle{rectSpanning(a, b)};
            break;
        case MarkupTool::ellipse:
            shape.kind = MarkupEllipse{rectSpanning(a, b)};
            break;
        case MarkupTool::highlight:
            shape.kind = MarkupHighlight{rectSpanning(a, b)};
            break;
        case MarkupTool::redact:
            shape.kind = MarkupRedact{rectSpanning(a, b)};
            break;
        default:
            shape.kind = MarkupPen{{a}};
            break;
    }
    return shape;
}

Point MarkupCanvasController::constrainedEnd(Point a, Point b) const {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    if (session_.tool() == MarkupTool::line || session_.tool() == MarkupTool::arrow) {
        const double step = std::numbers::pi / 4;
        const double angle = std::round(std::atan2(dy, dx) / step) * step;
        const double length = std::hypot(dx, dy);
        return {a.x + length * std::cos(angle), a.y + length * std::sin(angle)};
    }
    const double side = std::max(std::abs(dx), std::abs(dy));
    return {a.x + std::copysign(side, dx), a.y + std::copysign(side, dy)};
}

void MarkupCanvasController::pointerDown(const MarkupPointerEvent& event) {
    commitTextEditing();
    const Point p = event.location;
    const Point q = imagePoint(p);
    const double s = displayScale();
    if (session_.tool() == MarkupTool::crop) {
        cropPointerDown(p, q);
        redraw();
        return;
    }
    const MarkupDocument& document = session_.document();
    if (session_.selection()) {
        if (const MarkupItem* selected = document.item(*session_.selection())) {
            const std::vector<Point> handles = selected->handles();
            for (std::size_t i = 0; i < handles.size(); ++i) {
                if (distanceBetween(viewPoint(handles[i]), p) <= kGrabDistance) {
                    drag_ = Reshaping{*selected, static_cast<int>(i)};
                    redraw();
                    return;
                }
            }
        }
    }
    const auto hitAt = [&]() -> std::optional<MarkupItem> {
        const MarkupItem* hit =
            session_.document().itemAt(q, kHitSlop / s, session_.scale(), session_.measurer());
        return hit ? std::optional<MarkupItem>(*hit) : std::nullopt;
    };
    switch (session_.tool()) {
        case MarkupTool::select: {
            const std::optional<MarkupItem> hit = hitAt();
            if (!hit) {
                session_.setSelection(std::nullopt);
                break;
            }
            session_.setSelection(hit->id);
            if (event.clickCount == 2 && std::holds_alternative<MarkupText>(hit->kind)) {
                beginTextEditing(*hit, false);
                break;
            }
            drag_ = Moving{*hit, q};
            break;
        }
        case MarkupTool::text: {
            const std::optional<MarkupItem> hit = hitAt();
            if (hit && std::holds_alternative<MarkupText>(hit->kind)) {
                session_.setSelection(hit->id);
                beginTextEditing(*hit, false);
                break;
            }
            const double lineHeight =
                textSize(session_.style(), "M", session_.scale(), session_.measurer()).height;
            beginTextEditing({.id = Uuid::random(),
                              .kind = MarkupText{{q.x, q.y - lineHeight / 2}, ""},
                              .style = session_.style()},
                             true);
            break;
        }
        case MarkupTool::step:
            session_.add({.id = Uuid::random(),
                          .kind = MarkupStep{q, document.nextStepNumber()},
                          .style = session_.style()});
            session_.setSelection(std::nullopt);
            break;
        default:
            session_.setSelection(std::nullopt);
            drag_ = Drawing{makeShape(q, q), q};
            break;
    }
    redraw();
}

void MarkupCanvasController::cropPointerDown(Point view, Point image) {
    const Rect rect = cropRectOrWhole();
    const std::array<Point, 4> corners = cornersOfRect(rect);
    for (int i = 0; i < 4; ++i) {
        if (distanceBetween(viewPoint(corners[static_cast<std::size_t>(i)]), view) <=
            kGrabDistance) {
            drag_ = ReshapingCrop{rect, i};
            return;
        }
    }
    if (rect.contains(image))
        drag_ = MovingCrop{rect, image};
    else
        drag_ = Cropping{clampToImage(image)};
}

void MarkupCanvasController::pointerDragged(const MarkupPointerEvent& event) {
    if (!drag_)
        return;
    const Point q = imagePoint(event.location);
    const bool shift = event.modifiers.shift;
    const auto replaced = [&](const MarkupItem& item) {
        MarkupDocument copy = session_.history().current;
        copy.replace(item);
        return copy;
    };
    // A step that changes the session is redrawn by that change; one that changes nothing is not.
    bool needsRedraw = true;
    const auto cropFrom = [&](Point anchor) {
        session_.setCropDraft(rectSpanning(anchor, clampToImage(q)));
        needsRedraw = false;
    };
    std::visit(
        Overloaded{
            [&](const Cropping& d) { cropFrom(d.anchor); },
            [&](const ReshapingCrop& d) {
                cropFrom(cornersOfRect(d.rect)[static_cast<std::size_t>((d.corner + 2) % 4)]);
            },
            [&](const MovingCrop& d) {
                const Rect whole = wholePicture();
                const double x =
                    std::min(std::max(d.rect.x + q.x - d.start.x, 0.0), whole.width - d.rect.width);
                const double y = std::min(std::max(d.rect.y + q.y - d.start.y, 0.0),
                                          whole.height - d.rect.height);
                session_.setCropDraft(Rect{x, y, d.rect.width, d.rect.height});
                needsRedraw = false;
            },
            [&](const Moving& d) {
                double dx = q.x - d.start.x;
                double dy = q.y - d.start.y;
                if (shift) {
                    if (std::abs(dx) > std::abs(dy))
                        dy = 0;
                    else
                        dx = 0;
                }
                session_.setLive(replaced(d.item.moved(dx, dy)));
                needsRedraw = false;
            },
            [&](const Reshaping& d) {
                session_.setLive(replaced(d.item.resized(d.handle, q)));
                needsRedraw = false;
            },
            [&](Drawing& d) {
                if (auto* pen = std::get_if<MarkupPen>(&d.shape.kind)) {
                    if (!pen->points.empty() &&
                        distanceBetween(pen->points.back(), q) < 1.5 * session_.scale()) {
                        needsRedraw = false;
                        return;
                    }
                    pen->points.push_back(q);
                    return;
                }
                const Point end = shift ? constrainedEnd(d.start, q) : q;
                d.shape = makeShape(d.start, end, d.shape);
            },
        },
        *drag_);
    if (needsRedraw)
        redraw();
}

void MarkupCanvasController::pointerUp(const MarkupPointerEvent&) {
    if (drag_) {
        if (std::holds_alternative<Moving>(*drag_) || std::holds_alternative<Reshaping>(*drag_)) {
            if (session_.live())
                session_.commit(*session_.live());
        } else if (const auto* drawing = std::get_if<Drawing>(&*drag_)) {
            const MarkupItem shape = drawing->shape;
            if (shape.isMeaningful(4 * session_.scale())) {
                const bool pen = std::holds_alternative<MarkupPen>(shape.kind);
                session_.add(shape);
                session_.setSelection(pen ? std::nullopt : std::optional<Uuid>(shape.id));
            }
        }
    }
    drag_.reset();
    redraw();
}

bool MarkupCanvasController::keyDown(const MarkupKeyEvent& event) {
    const MarkupCanvasModifiers& mods = event.modifiers;
    if (mods.command) {
        if (event.characters == "z") {
            session_.changeHistory(mods.shift ? MarkupHistoryStep::redo : MarkupHistoryStep::undo);
            return true;
        }
        if (event.characters == "w") {
            if (actions_.closeWindow)
                actions_.closeWindow();
            return true;
        }
        return false;
    }
    switch (event.keyCode) {
        case 36:  // Return
        case 76:  // the keypad's Enter
            if (session_.tool() == MarkupTool::crop)
                session_.setTool(MarkupTool::select);
            else if (actions_.done)
                actions_.done();
            return true;
        case 51:   // Delete
        case 117:  // forward delete
            session_.deleteSelection();
            return true;
        case 53:  // Escape
            return escape();
        case 123:
        case 124:
        case 125:
        case 126:
            nudgeSelection(event.keyCode, mods.shift);
            return true;
        default:
            break;
    }
    if (mods.control || mods.option || event.characters.empty())
        return false;
    const std::string_view first = std::string_view(event.characters).substr(0, 1);
    for (MarkupTool tool : kAllMarkupTools) {
        if (shortcutKey(tool) == first) {
            session_.setTool(tool);
            return true;
        }
    }
    return false;
}

bool MarkupCanvasController::escape() {
    if (!drag_) {
        if (session_.tool() == MarkupTool::crop)
            session_.setCropDraft(wholePicture());
        else
            session_.setSelection(std::nullopt);
    } else {
        drag_.reset();
        session_.setLive(std::nullopt);
    }
    redraw();
    return true;
}

void MarkupCanvasController::nudgeSelection(std::int64_t keyCode, bool large) {
    if (!session_.selection())
        return;
    const MarkupItem* item = session_.history().current.item(*session_.selection());
    if (!item)
        return;
    const double step = session_.scale() * (large ? 10 : 1);
    const double dx = keyCode == 123 ? -step : keyCode == 124 ? step : 0;
    const double dy = keyCode == 125 ? step : keyCode == 126 ? -step : 0;
    MarkupDocument copy = session_.history().current;
    copy.replace(item->moved(dx, dy));
    session_.commit(std::move(copy));
}

void MarkupCanvasController::beginTextEditing(const MarkupItem& item, bool isNew) {
    const auto* text = std::get_if<MarkupText>(&item.kind);
    if (!text)
        return;
    editing_ = Editing{item, isNew, text->string};
    session_.setEditingText(item.id);
    redraw();
}

std::optional<MarkupTextField> MarkupCanvasController::textField() const {
    if (!editing_)
        return std::nullopt;
    const MarkupItem& item = editing_->item;
    const double s = displayScale();
    const Size size = textSize(item.style, editing_->text.empty() ? "Text" : editing_->text + "  ",
                               session_.scale(), session_.measurer());
    const Point origin = viewPoint(std::get<MarkupText>(item.kind).origin);
    return MarkupTextField{
        .frame = {origin.x, origin.y, std::max(size.width * s + 12, 80.0), size.height * s + 4},
        .fontPixelSize = fontSize(item.style.weight) * session_.scale() * s,
        .color = components(item.style.color),
        .text = editing_->text,
    };
}

void MarkupCanvasController::textChanged(std::string text) {
    if (!editing_)
        return;
    editing_->text = std::move(text);
    redraw();
}

void MarkupCanvasController::cancelTextEditing() {
    if (!editing_)
        return;
    editing_->text =
        editing_->isNew ? std::string() : std::get<MarkupText>(editing_->item.kind).string;
    commitTextEditing();
}

void MarkupCanvasController::commitTextEditing() {
    if (!editing_)
        return;
    Editing editing = std::move(*std::exchange(editing_, std::nullopt));
    session_.setEditingText(std::nullopt);
    const bool empty = trimmedWhitespace(editing.text).empty();
    if (empty && editing.isNew) {
        redraw();
        return;
    }
    MarkupItem item = editing.item;
    std::get<MarkupText>(item.kind).string = editing.text;
    MarkupDocument copy = session_.history().current;
    if (empty) {
        copy.remove(item.id);
        session_.setSelection(std::nullopt);
    } else if (editing.isNew) {
        copy.items.push_back(item);
        session_.setSelection(item.id);
    } else {
        copy.replace(item);
    }
    session_.commit(std::move(copy));
    redraw();
}

std::vector<const MarkupItem*> MarkupCanvasController::itemsToDraw() const {
    std::vector<const MarkupItem*> items;
    const std::optional<Uuid> hidden = session_.editingText();
    for (const MarkupItem& item : session_.document().items)
        if (item.id != hidden)
            items.push_back(&item);
    if (drag_)
        if (const auto* drawing = std::get_if<Drawing>(&*drag_))
            items.push_back(&drawing->shape);
    return items;
}

void MarkupCanvasController::drawItems(MarkupPainter& painter) const {
    for (const MarkupItem* item : itemsToDraw())
        drawItem(*item, painter, session_.image(), session_.scale());
}

std::optional<MarkupCropOverlay> MarkupCanvasController::cropOverlay() const {
    if (session_.tool() != MarkupTool::crop)
        return std::nullopt;
    const Rect crop = cropRectOrWhole();
    const double s = displayScale();
    const Point origin = viewPoint({crop.x, crop.y});
    const Rect view{origin.x, origin.y, crop.width * s, crop.height * s};
    MarkupCropOverlay overlay{
        .imageRect = imageRect(), .cropRect = view, .thirds = {}, .corners = {}};
    for (double f : {1.0 / 3, 2.0 / 3}) {
        const double x = view.x + view.width * f;
        const double y = view.y + view.height * f;
        overlay.thirds.push_back({{x, view.minY()}, {x, view.maxY()}});
        overlay.thirds.push_back({{view.minX(), y}, {view.maxX(), y}});
    }
    for (const Point& corner : cornersOfRect(view))
        overlay.corners.push_back({corner.x - kCropCornerSize / 2, corner.y - kCropCornerSize / 2,
                                   kCropCornerSize, kCropCornerSize});
    return overlay;
}

std::optional<MarkupSelectionMarks> MarkupCanvasController::selectionMarks() const {
    if (!session_.selection())
        return std::nullopt;
    const MarkupItem* item = session_.document().item(*session_.selection());
    if (!item)
        return std::nullopt;
    MarkupSelectionMarks marks;
    const std::vector<Point> handles = item->handles();
    if (!handles.empty()) {
        for (const Point& handle : handles)
            marks.handles.push_back(viewPoint(handle));
        return marks;
    }
    const Rect bounds = item->bounds(session_.scale(), session_.measurer());
    const double s = displayScale();
    const Point origin = viewPoint({bounds.x, bounds.y});
    marks.dashedBounds =
        Rect{origin.x - kSelectionOutset, origin.y - kSelectionOutset,
             bounds.width * s + 2 * kSelectionOutset, bounds.height * s + 2 * kSelectionOutset};
    return marks;
}

MarkupCanvasCursor MarkupCanvasController::cursor() const {
    switch (session_.tool()) {
        case MarkupTool::text:
            return MarkupCanvasCursor::iBeam;
        case MarkupTool::select:
            return MarkupCanvasCursor::arrow;
        default:
            return MarkupCanvasCursor::crosshair;
    }
}

}  // namespace korvane
