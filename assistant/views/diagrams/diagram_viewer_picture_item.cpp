#include "assistant/views/diagrams/diagram_viewer_picture_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <algorithm>
#include <cmath>

#include "assistant/views/diagrams/diagram_viewer_image.h"
#include "assistant/views/diagrams/diagram_viewer_view_model.h"

namespace korvane {

DiagramViewerPictureItem::DiagramViewerPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Painting at the item's own pixels is what lets a PDF be redrawn for each size.
    setRenderTarget(QQuickPaintedItem::Image);
    connect(this, &QQuickItem::widthChanged, this, &DiagramViewerPictureItem::boundTexture);
    connect(this, &QQuickItem::heightChanged, this, &DiagramViewerPictureItem::boundTexture);
}

DiagramViewerPictureItem::~DiagramViewerPictureItem() = default;

void DiagramViewerPictureItem::setViewer(DiagramViewerViewModel* viewer) {
    if (viewer == viewer_)
        return;
    disconnect(imageFollowed_);
    viewer_ = viewer;
    if (viewer_) {
        imageFollowed_ = connect(viewer_, &DiagramViewerViewModel::imageChanged, this,
                                 [this] { setImage(viewer_->image()); });
        setImage(viewer_->image());
    } else {
        setImage(nullptr);
    }
    emit viewerChanged();
}

void DiagramViewerPictureItem::setImage(std::shared_ptr<const DiagramViewerImage> image) {
    image_ = std::move(image);
    update();
}

namespace {

// The pixels the picture is painted at: the item's size in device pixels, shrunk to the bound.
QSize boundedPixels(QSizeF size, qreal ratio) {
    const double longer = std::max(size.width(), size.height()) * ratio;
    const double shrink = longer > DiagramViewerPictureItem::kMaximumTextureSide
                              ? DiagramViewerPictureItem::kMaximumTextureSide / longer
                              : 1.0;
    return {std::max(1, static_cast<int>(std::ceil(size.width() * ratio * shrink))),
            std::max(1, static_cast<int>(std::ceil(size.height() * ratio * shrink)))};
}

}  // namespace

void DiagramViewerPictureItem::boundTexture() {
    // The painted item sizes its texture to the item on every resize; only a larger one is
    // bounded here, after that.
    if (std::max(width(), height()) > kMaximumTextureSide)
        setTextureSize(boundedPixels(size(), 1.0));
}

void DiagramViewerPictureItem::paint(QPainter* painter) {
    if (!image_ || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QImage drawn = image_->drawn(boundedPixels(size(), ratio));
    if (drawn.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), drawn);
}

}  // namespace korvane

#include "moc_diagram_viewer_picture_item.cpp"
