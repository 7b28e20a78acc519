#include "capture/views/markup_canvas_item.h"

#include <QCursor>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

#include "capture/markup/markup_drawing.h"
#include "capture/views/markup_painter_qt.h"

namespace korvane {

namespace {

QRectF qtRectOf(const Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

MarkupCanvasModifiers modifiersOf(Qt::KeyboardModifiers modifiers) {
    return {.command = modifiers.testFlag(Qt::ControlModifier),
            .shift = modifiers.testFlag(Qt::ShiftModifier),
            .control = modifiers.testFlag(Qt::MetaModifier),
            .option = modifiers.testFlag(Qt::AltModifier)};
}

// The program's canonical key code of the keys the canvas knows; -1 for the others.
std::int64_t canonicalKeyCode(int key) {
    switch (key) {
        case Qt::Key_Return:
            return 36;
        case Qt::Key_Enter:
            return 76;
        case Qt::Key_Backspace:
            return 51;
        case Qt::Key_Delete:
            return 117;
        case Qt::Key_Escape:
            return 53;
        case Qt::Key_Left:
            return 123;
        case Qt::Key_Right:
            return 124;
        case Qt::Key_Down:
            return 125;
        case Qt::Key_Up:
            return 126;
        default:
            return -1;
    }
}

// The key's character without modifiers, lower case: Qt's text of a Ctrl chord is a control
// character, so letters and digits come from the key itself.
std::string charactersOf(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return std::string(1, static_cast<char>('a' + (key - Qt::Key_A)));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
    return event.text().toLower().toStdString();
}

// The canvas's own drawing constants: the grey around the picture and its soft shadow, the crop
// overlay's dimming and lines, the selection's handles.
constexpr double kBackgroundWhite = 0.14;
constexpr double kHandleDiameter = 10;

}  // namespace

MarkupCanvasItem::MarkupCanvasItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setFlag(ItemAcceptsInputMethod, false);
    setActiveFocusOnTab(true);
}

void MarkupCanvasItem::setModel(MarkupCanvasModel* model) {
    if (model_ == model)
        return;
    disconnect(modelConnection_);
    model_ = model;
    if (model_) {
        modelConnection_ = connect(model_, &MarkupCanvasModel::changed, this, [this] {
            update();
            if (model_ && !model_->textFieldShown() && !hasActiveFocus() && isVisible())
                forceActiveFocus();
        });
        model_->controller().setViewSize({width(), height()});
    }
    update();
    emit modelChanged();
}

void MarkupCanvasItem::setAccentColor(const QColor& color) {
    if (accentColor_ == color)
        return;
    accentColor_ = color;
    update();
    emit accentColorChanged();
}

void MarkupCanvasItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (model_)
        model_->controller().setViewSize({newGeometry.width(), newGeometry.height()});
}

void MarkupCanvasItem::paint(QPainter* painter) {
    painter->fillRect(boundingRect(),
                      QColor::fromRgbF(kBackgroundWhite, kBackgroundWhite, kBackgroundWhite));
    if (!model_)
        return;
    const MarkupCanvasController& canvas = model_->controller();
    painter->setRenderHint(QPainter::Antialiasing);
    paintFrameShadow(*painter, canvas.imageRect());
    paintPicture(*painter, canvas);
    if (const auto overlay = canvas.cropOverlay())
        paintCropOverlay(*painter, *overlay);
    if (const auto marks = canvas.selectionMarks())
        paintSelection(*painter, *marks);
}

void MarkupCanvasItem::paintFrameShadow(QPainter& painter, const Rect& imageRect) {
    const double ratio = painter.device()->devicePixelRatioF();
    const QSize size(static_cast<int>(std::ceil(width() * ratio)),
                     static_cast<int>(std::ceil(height() * ratio)));
    if (frameShadowRect_ != imageRect || frameShadow_.size() != size) {
        // The picture's soft shadow, two points below it; the same until the picture moves, so
        // it is blurred once, not on every frame.
        frameShadow_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        frameShadow_.setDevicePixelRatio(ratio);
        frameShadow_.fill(Qt::transparent);
        QPainter shadowPainter(&frameShadow_);
        shadowPainter.setRenderHint(QPainter::Antialiasing);
        const std::unique_ptr<MarkupPainter> markup = markupPainterOver(shadowPainter);
        markup->setShadow(MarkupShadow{.dx = 0, .dy = 2, .blur = 12, .alpha = 0.5});
        markup->setFillPaint({.rgb = {0, 0, 0}, .alpha = 1});
        MarkupPath frame;
        frame.addRoundedRect(imageRect, 0);
        markup->fillPath(frame);
        frameShadowRect_ = imageRect;
    }
    painter.drawImage(QPointF(0, 0), frameShadow_);
}

void MarkupCanvasItem::paintPicture(QPainter& painter, const MarkupCanvasController& canvas) {
    const MarkupSession& session = model_->session();
    const platform::PremultipliedPixels& pixels = session.image();
    const QImage picture(reinterpret_cast<const uchar*>(pixels.bytes.data()), pixels.size.width,
                         pixels.size.height, pixels.bytesPerRow,
                         QImage::Format_ARGB32_Premultiplied);
    const double s = canvas.displayScale();
    const Rect visible = canvas.visibleImageRect();
    const Rect shown = canvas.imageRect();
    painter.save();
    painter.setClipRect(qtRectOf(shown));
    const QRectF whole(shown.x - s * visible.x, shown.y - s * visible.y, s * pixels.size.width,
                       s * pixels.size.height);
    const double ratio = painter.device()->devicePixelRatioF();
    if (s * ratio < 1) {
        // Scaled once to the device's pixels, so that a frame only copies it.
        if (scaledPictureScale_ != s * ratio) {
            scaledPicture_ = picture.scaled(static_cast<int>(std::lround(whole.width() * ratio)),
                                            static_cast<int>(std::lround(whole.height() * ratio)),
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            scaledPicture_.setDevicePixelRatio(ratio);
            scaledPictureScale_ = s * ratio;
        }
        painter.drawImage(whole, scaledPicture_);
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(whole, picture);
    }
    painter.translate(shown.x, shown.y);
    painter.scale(s, s);
    painter.translate(-visible.x, -visible.y);
    paintItems(painter, canvas);
    painter.restore();
}

void MarkupCanvasItem::paintItems(QPainter& painter, const MarkupCanvasController& canvas) {
    const MarkupSession& session = model_->session();
    const double scale = session.scale();
    const QTransform transform = painter.transform();
    const double ratio = painter.device()->devicePixelRatioF();
    for (auto& [id, sprite] : sprites_)
        sprite.used = false;
    for (const MarkupItem* item : canvas.itemsToDraw()) {
        ItemSprite& sprite = sprites_[item->id];
        sprite.used = true;
        if (sprite.image.isNull() || !(sprite.item == *item) || sprite.transform != transform) {
            // Room for the line, an arrow's head and the shadow's offset and blur.
            const double reach = 3 * scale * lineWidth(item->style.weight) + 11 + 13 * scale;
            const Rect bounds = item->bounds(scale, session.measurer());
            const QRectF device =
                transform.mapRect(QRectF(bounds.x - reach, bounds.y - reach,
                                         bounds.width + 2 * reach, bounds.height + 2 * reach));
            const QRect aligned = device.toAlignedRect().intersected(QRect(
                0, 0, static_cast<int>(std::ceil(width())), static_cast<int>(std::ceil(height()))));
            sprite.item = *item;
            sprite.transform = transform;
            sprite.origin = aligned.topLeft();
            if (aligned.isEmpty()) {
                sprite.image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
                sprite.image.fill(Qt::transparent);
                continue;
            }
            sprite.image = QImage(aligned.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            sprite.image.setDevicePixelRatio(ratio);
            sprite.image.fill(Qt::transparent);
            QPainter spritePainter(&sprite.image);
            spritePainter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                                         QPainter::SmoothPixmapTransform);
            spritePainter.setTransform(transform *
                                       QTransform::fromTranslate(-aligned.x(), -aligned.y()));
            const std::unique_ptr<MarkupPainter> markup = markupPainterOver(spritePainter);
            drawItem(*item, *markup, session.image(), scale);
        }
        painter.save();
        painter.resetTransform();
        painter.drawImage(sprite.origin, sprite.image);
        painter.restore();
    }
    std::erase_if(sprites_, [](const auto& entry) { return !entry.second.used; });
}

void MarkupCanvasItem::paintCropOverlay(QPainter& painter, const MarkupCropOverlay& overlay) {
    QPainterPath dimmed;
    dimmed.setFillRule(Qt::OddEvenFill);
    dimmed.addRect(qtRectOf(overlay.imageRect));
    dimmed.addRect(qtRectOf(overlay.cropRect));
    painter.fillPath(dimmed, QColor::fromRgbF(0, 0, 0, 0.55f));
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.9f), 1));
    painter.drawRect(qtRectOf(overlay.cropRect));
    painter.setPen(QPen(QColor::fromRgbF(1, 1, 1, 0.25f), 1));
    for (const auto& [from, to] : overlay.thirds)
        painter.drawLine(QPointF(from.x, from.y), QPointF(to.x, to.y));
    for (const Rect& corner : overlay.corners)
        painter.fillRect(qtRectOf(corner), Qt::white);
}

void MarkupCanvasItem::paintSelection(QPainter& painter, const MarkupSelectionMarks& marks) {
    painter.setBrush(Qt::white);
    painter.setPen(QPen(accentColor_, 1.5));
    for (const Point& handle : marks.handles)
        painter.drawEllipse(QPointF(handle.x, handle.y), kHandleDiameter / 2, kHandleDiameter / 2);
    if (marks.dashedBounds) {
        QPen dashes(accentColor_, 1);
        dashes.setDashPattern({4, 3});
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(qtRectOf(*marks.dashedBounds));
    }
}

void MarkupCanvasItem::updateCursor(QPointF position) {
    if (!model_)
        return;
    const MarkupCanvasController& canvas = model_->controller();
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (canvas.imageRect().contains({position.x(), position.y()})) {
        switch (canvas.cursor()) {
            case MarkupCanvasCursor::iBeam:
                shape = Qt::IBeamCursor;
                break;
            case MarkupCanvasCursor::crosshair:
                shape = Qt::CrossCursor;
                break;
            case MarkupCanvasCursor::arrow:
                break;
        }
    }
    if (cursor().shape() != shape)
        setCursor(shape);
}

void MarkupCanvasItem::mousePressEvent(QMouseEvent* event) {
    if (!model_)
        return QQuickPaintedItem::mousePressEvent(event);
    forceActiveFocus(Qt::MouseFocusReason);
    model_->controller().pointerDown(
        {{event->position().x(), event->position().y()}, 1, modifiersOf(event->modifiers())});
    event->accept();
}

void MarkupCanvasItem::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!model_)
        return QQuickPaintedItem::mouseDoubleClickEvent(event);
    model_->controller().pointerDown(
        {{event->position().x(), event->position().y()}, 2, modifiersOf(event->modifiers())});
    event->accept();
}

void MarkupCanvasItem::mouseMoveEvent(QMouseEvent* event) {
    if (!model_)
        return QQuickPaintedItem::mouseMoveEvent(event);
    model_->controller().pointerDragged(
        {{event->position().x(), event->position().y()}, 1, modifiersOf(event->modifiers())});
    updateCursor(event->position());
    event->accept();
}

void MarkupCanvasItem::mouseReleaseEvent(QMouseEvent* event) {
    if (!model_)
        return QQuickPaintedItem::mouseReleaseEvent(event);
    model_->controller().pointerUp(
        {{event->position().x(), event->position().y()}, 1, modifiersOf(event->modifiers())});
    event->accept();
}

void MarkupCanvasItem::hoverMoveEvent(QHoverEvent* event) {
    updateCursor(event->position());
    QQuickPaintedItem::hoverMoveEvent(event);
}

void MarkupCanvasItem::keyPressEvent(QKeyEvent* event) {
    if (!model_)
        return QQuickPaintedItem::keyPressEvent(event);
    const MarkupKeyEvent key{canonicalKeyCode(event->key()), charactersOf(*event),
                             modifiersOf(event->modifiers())};
    if (model_->controller().keyDown(key))
        event->accept();
    else
        event->ignore();
}

}  // namespace korvane
