#include "assistant/views/diagram_viewer_picture_item.h"

#include <QPainter>
#include <QQuickWindow>
#include <cmath>

#include "assistant/views/diagram_viewer_image.h"

namespace korvane {

DiagramViewerPictureItem::DiagramViewerPictureItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    // Painting at the item's own pixels is what lets a PDF be redrawn for each size.
    setRenderTarget(QQuickPaintedItem::Image);
}

DiagramViewerPictureItem::~DiagramViewerPictureItem() = default;

void DiagramViewerPictureItem::setImage(std::shared_ptr<const DiagramViewerImage> image) {
    image_ = std::move(image);
    update();
}

void DiagramViewerPictureItem::paint(QPainter* painter) {
    if (!image_ || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize pixels(static_cast<int>(std::ceil(width() * ratio)),
                       static_cast<int>(std::ceil(height() * ratio)));
    const QImage drawn = image_->drawn(pixels);
    if (drawn.isNull())
        return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(boundingRect(), drawn);
}

}  // namespace korvane
