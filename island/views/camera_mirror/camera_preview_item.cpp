#include "island/views/camera_mirror/camera_preview_item.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "platform/media/camera_frames.h"

namespace korvane {
namespace {

constexpr double kMirrorGuideOpacity = 0.4;
constexpr double kMirrorGuideWidth = 0.75;

QPainterPath mirrorOutlinePath(const QRectF& bounds, bool circular, double radius) {
    QPainterPath path;
    if (circular) {
        const double side = std::min(bounds.width(), bounds.height());
        path.addEllipse(
            QRectF(bounds.center().x() - side / 2, bounds.center().y() - side / 2, side, side));
    } else {
        path.addRoundedRect(bounds, radius, radius);
    }
    return path;
}

// The part of a picture of `picture` size that fills `target` when scaled: the middle, cut to
// the target's aspect.
QRectF mirrorFillingPart(const QSizeF& picture, const QSizeF& target) {
    if (target.isEmpty() || picture.isEmpty())
        return {};
    const double scale =
        std::max(target.width() / picture.width(), target.height() / picture.height());
    const QSizeF part(target.width() / scale, target.height() / scale);
    return {(picture.width() - part.width()) / 2, (picture.height() - part.height()) / 2,
            part.width(), part.height()};
}

}  // namespace

CameraPreviewItem::CameraPreviewItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

CameraPreviewItem::~CameraPreviewItem() {
    listen(nullptr);
}

void CameraPreviewItem::changeLook(bool changed) {
    if (!changed)
        return;
    emit lookChanged();
    update();
}

void CameraPreviewItem::setCircular(bool value) {
    changeLook(std::exchange(circular_, value) != value);
}
void CameraPreviewItem::setCornerRadius(double value) {
    changeLook(std::exchange(cornerRadius_, value) != value);
}
void CameraPreviewItem::setMirrored(bool value) {
    changeLook(std::exchange(mirrored_, value) != value);
}
void CameraPreviewItem::setGuides(bool value) {
    changeLook(std::exchange(guides_, value) != value);
}
void CameraPreviewItem::setPictureOpacity(double value) {
    changeLook(std::exchange(pictureOpacity_, value) != value);
}
void CameraPreviewItem::setOutlineOpacity(double value) {
    changeLook(std::exchange(outlineOpacity_, value) != value);
}

void CameraPreviewItem::setSource(QObject* source) {
    if (source_ == source)
        return;
    source_ = source;
    auto* frames = qobject_cast<CameraFrameSource*>(source);
    listen(frames ? &frames->feed() : nullptr);
    emit sourceChanged();
    update();
}

void CameraPreviewItem::listen(platform::CameraFrameFeed* feed) {
    if (feed_)
        feed_->removeListener(listener_);
    feed_ = feed;
    if (!feed_)
        return;
    // Runs on the capture thread: only posts one repaint at a time. The item outlives the
    // listener (removed above before it goes), and a posted call dies with the item.
    listener_ = feed_->addListener([this, pending = repaintPending_] {
        if (pending->exchange(true))
            return;
        QMetaObject::invokeMethod(
            this,
            [this] {
                repaintPending_->store(false);
                update();
            },
            Qt::QueuedConnection);
    });
}

void CameraPreviewItem::paint(QPainter* painter) {
    const QRectF bounds(0, 0, width(), height());
    const QPainterPath outline = mirrorOutlinePath(bounds, circular_, cornerRadius_);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillPath(outline, Qt::black);
    const std::shared_ptr<const platform::CameraFrame> frame =
        feed_ && pictureOpacity_ > 0 ? feed_->latest() : nullptr;
    if (frame && frame->data && frame->width > 0 && frame->height > 0) {
        const QImage picture(frame->data, frame->width, frame->height, frame->bytesPerLine,
                             QImage::Format_RGB32);
        painter->save();
        painter->setClipPath(outline);
        painter->setOpacity(pictureOpacity_);
        if (mirrored_) {
            painter->translate(bounds.width(), 0);
            painter->scale(-1, 1);
        }
        painter->drawImage(bounds, picture, mirrorFillingPart(picture.size(), bounds.size()));
        painter->restore();
        ++paintedFrames_;
        if (guides_) {
            painter->save();
            painter->setClipPath(outline);
            painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, kMirrorGuideOpacity * pictureOpacity_),
                                 kMirrorGuideWidth));
            const double w = bounds.width();
            const double h = bounds.height();
            painter->drawLine(QPointF(w / 3, 0), QPointF(w / 3, h));
            painter->drawLine(QPointF(0, h / 3), QPointF(w, h / 3));
            painter->drawLine(QPointF(2 * w / 3, 0), QPointF(2 * w / 3, h));
            painter->drawLine(QPointF(0, 2 * h / 3), QPointF(w, 2 * h / 3));
            painter->restore();
        }
    }
    // Stroked inside its border.
    painter->setPen(QPen(QColor::fromRgbF(1, 1, 1, outlineOpacity_), 1));
    painter->drawPath(mirrorOutlinePath(bounds.adjusted(0.5, 0.5, -0.5, -0.5), circular_,
                                        std::max(0.0, cornerRadius_ - 0.5)));
}

bool CameraPreviewItem::contains(const QPointF& point) const {
    return mirrorOutlinePath(QRectF(0, 0, width(), height()), circular_, cornerRadius_)
        .contains(point);
}

}  // namespace korvane

#include "moc_camera_preview_item.cpp"
