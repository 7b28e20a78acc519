#pragma once

// DiagramViewerPicture: paints the diagram viewer's picture filling the item. A PDF picture is
// redrawn at the item's size in device pixels whenever that size changes, so the diagram stays
// sharp at every zoom; a bitmap is scaled smoothly. The painted texture is kept within a bound
// (the longer side at most kMaximumTextureSide pixels), so a large diagram zoomed far in costs a
// bounded amount of memory and draws a little softer instead. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickPaintedItem>
#include <memory>

namespace korvane {

class DiagramViewerImage;
class DiagramViewerViewModel;

class DiagramViewerPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(DiagramViewerPicture)
    Q_MOC_INCLUDE("assistant/views/diagrams/diagram_viewer_view_model.h")
    // The viewer whose picture is shown; it follows the picture's PDF upgrade.
    Q_PROPERTY(
        korvane::DiagramViewerViewModel* viewer READ viewer WRITE setViewer NOTIFY viewerChanged)

public:
    static constexpr int kMaximumTextureSide = 8192;

    explicit DiagramViewerPictureItem(QQuickItem* parent = nullptr);
    ~DiagramViewerPictureItem() override;

    DiagramViewerViewModel* viewer() const { return viewer_; }
    void setViewer(DiagramViewerViewModel* viewer);

    void setImage(std::shared_ptr<const DiagramViewerImage> image);
    const std::shared_ptr<const DiagramViewerImage>& image() const { return image_; }

    void paint(QPainter* painter) override;

signals:
    void viewerChanged();

private:
    void boundTexture();

    DiagramViewerViewModel* viewer_ = nullptr;
    QMetaObject::Connection imageFollowed_;
    std::shared_ptr<const DiagramViewerImage> image_;
};

}  // namespace korvane
