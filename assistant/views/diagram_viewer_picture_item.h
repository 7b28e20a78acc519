#pragma once

// DiagramViewerPictureItem: paints the diagram viewer's picture filling the item. A PDF picture
// is redrawn at the item's size in device pixels whenever that size changes, so the diagram
// stays sharp at every zoom; a bitmap is scaled smoothly. Main thread.

#include <QQuickPaintedItem>
#include <memory>

namespace korvane {

class DiagramViewerImage;

class DiagramViewerPictureItem : public QQuickPaintedItem {
public:
    explicit DiagramViewerPictureItem(QQuickItem* parent = nullptr);
    ~DiagramViewerPictureItem() override;

    void setImage(std::shared_ptr<const DiagramViewerImage> image);
    const std::shared_ptr<const DiagramViewerImage>& image() const { return image_; }

    void paint(QPainter* painter) override;

private:
    std::shared_ptr<const DiagramViewerImage> image_;
};

}  // namespace korvane
