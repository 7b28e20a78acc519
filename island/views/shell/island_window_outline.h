#pragma once

// IslandWindowOutline: an invisible item laid over the island's frame that keeps the island's
// drawn outline (the path IslandShape.qml fills, from the same numbers, as they move) on the
// window as its drawn shape (platform/windows/window_drawn_shape.h), in whole device pixels. The
// window's adapter clips the window to it where no compositor blends the window's transparent
// pixels. On a window on screen the outline is published while Qt Quick polishes the frame that
// draws it, before that frame renders: the changes of one frame (a step of an animation moves
// several numbers) are published once, and the frame draws the island over whatever part of the
// window a larger outline uncovers, so the window says so (the adapter need not have it drawn
// again). Off screen, the changes of one turn of the event loop are published at its end, for the
// window to be shown with its outline. The popups shown in the window's popup layer (tooltips,
// which Qt Quick draws in the window itself) are kept with the outline while they show, so that a
// clipped window shows them whole wherever they stand. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>
#include <QRegion>
#include <vector>

namespace korvane {

class IslandWindowOutline : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal ear READ ear WRITE setEar NOTIFY outlineChanged)
    Q_PROPERTY(qreal topRadius READ topRadius WRITE setTopRadius NOTIFY outlineChanged)
    Q_PROPERTY(qreal bottomRadius READ bottomRadius WRITE setBottomRadius NOTIFY outlineChanged)
    Q_PROPERTY(qreal bodyWidth READ bodyWidth WRITE setBodyWidth NOTIFY outlineChanged)
    Q_PROPERTY(qreal bodyHeight READ bodyHeight WRITE setBodyHeight NOTIFY outlineChanged)
    Q_PROPERTY(bool flipped READ flipped WRITE setFlipped NOTIFY outlineChanged)
    // The window's layer of popups (Overlay.overlay).
    Q_PROPERTY(QQuickItem* popupLayer READ popupLayer WRITE setPopupLayer NOTIFY popupLayerChanged)

public:
    explicit IslandWindowOutline(QQuickItem* parent = nullptr);

    qreal ear() const { return ear_; }
    void setEar(qreal value) { change(ear_, value); }
    qreal topRadius() const { return topRadius_; }
    void setTopRadius(qreal value) { change(topRadius_, value); }
    qreal bottomRadius() const { return bottomRadius_; }
    void setBottomRadius(qreal value) { change(bottomRadius_, value); }
    qreal bodyWidth() const { return bodyWidth_; }
    void setBodyWidth(qreal value) { change(bodyWidth_, value); }
    qreal bodyHeight() const { return bodyHeight_; }
    void setBodyHeight(qreal value) { change(bodyHeight_, value); }
    bool flipped() const { return flipped_; }
    void setFlipped(bool value);
    QQuickItem* popupLayer() const { return popupLayer_; }
    void setPopupLayer(QQuickItem* layer);

    // The outline as last kept on the window.
    QRegion publishedForTest() const { return published_; }

signals:
    void outlineChanged();
    void popupLayerChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    void change(qreal& field, qreal value);
    // Publishes as the window's next frame is polished, or soon where it draws none.
    void schedule();
    // `inFrame`: while the frame that draws it is polished.
    void publish(bool inFrame);
    // Follows the popups now in the layer: each one shown, hidden or moved is published again.
    void watchPopups();

    qreal ear_ = 0;
    qreal topRadius_ = 0;
    qreal bottomRadius_ = 0;
    qreal bodyWidth_ = 0;
    qreal bodyHeight_ = 0;
    bool flipped_ = false;
    bool scheduled_ = false;  // to publish at the end of this turn of the event loop
    QRegion published_;
    QPointer<QQuickItem> popupLayer_;
    std::vector<QPointer<QQuickItem>> popups_;
};

}  // namespace korvane
