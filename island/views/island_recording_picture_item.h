#pragma once

// IslandRecordingPicture (QML): the picture layer of a recording's poster. With a picture it is
// scaled to fit the item whole (each side rounded), centred, clipped to a rounded rectangle of
// radius 10 and outlined inside it (brighter and wider while hovered); without one, or when it
// fits at 0 x 0, a faint rounded rectangle fills the item instead. Takes no mouse events. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QQuickPaintedItem>

namespace korvane {

class IslandRecordingPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandRecordingPicture)
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    // The size the picture is drawn at; 0 x 0 without one.
    Q_PROPERTY(QSizeF shownSize READ shownSize NOTIFY shownSizeChanged)

public:
    explicit IslandRecordingPictureItem(QQuickItem* parent = nullptr);

    QImage image() const { return image_; }
    void setImage(const QImage& image);
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);
    QSizeF shownSize() const;

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void hoveredChanged();
    void shownSizeChanged();

private:
    QImage image_;
    bool hovered_ = false;
};

}  // namespace korvane
