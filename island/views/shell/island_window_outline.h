#pragma once

// IslandWindowOutline: an invisible item laid over the island's frame that keeps the island's
// drawn outline (the path IslandShape.qml fills, from the same numbers, as they move) on the
// window as its drawn shape (platform/windows/window_drawn_shape.h), in whole device pixels. The
// window's adapter clips the window to it where no compositor blends the window's transparent
// pixels. Changes within one turn of the event loop (a frame of an animation moves several numbers)
// are published once. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QQuickItem>
#include <QRegion>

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

    // The outline as last kept on the window.
    QRegion publishedForTest() const { return published_; }

signals:
    void outlineChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    void change(qreal& field, qreal value);
    // Publishes at the end of this turn of the event loop.
    void schedule();
    void publish();

    qreal ear_ = 0;
    qreal topRadius_ = 0;
    qreal bottomRadius_ = 0;
    qreal bodyWidth_ = 0;
    qreal bodyHeight_ = 0;
    bool flipped_ = false;
    bool scheduled_ = false;
    QRegion published_;
};

}  // namespace korvane
