#pragma once

// IslandRecordingPicture (QML): the picture layer of a recording's poster, the poster of its card
// (IslandRecordingCardViewModel), followed as it changes. With a picture it is scaled to fit the
// item whole (each side rounded), centred, clipped to a rounded rectangle of radius 10 and outlined
// inside it (brighter and wider while hovered); without one, or when it fits at 0 x 0, a faint
// rounded rectangle fills the item instead. Takes no mouse events. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QQuickPaintedItem>

namespace korvane {

class IslandRecordingCardViewModel;

class IslandRecordingPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandRecordingPicture)
    Q_MOC_INCLUDE("island/views/record/island_recording_card_view_model.h")
    // The card whose poster it draws; null: the placeholder.
    Q_PROPERTY(
        korvane::IslandRecordingCardViewModel* card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(bool hovered READ hovered WRITE setHovered NOTIFY hoveredChanged)
    // The size the picture is drawn at; 0 x 0 without one.
    Q_PROPERTY(QSizeF shownSize READ shownSize NOTIFY shownSizeChanged)

public:
    explicit IslandRecordingPictureItem(QQuickItem* parent = nullptr);

    // Defined with the card's type: a QPointer hands its object out through a cast to it.
    IslandRecordingCardViewModel* card() const;
    void setCard(IslandRecordingCardViewModel* card);
    // The picture drawn now.
    QImage image() const { return image_; }
    bool hovered() const { return hovered_; }
    void setHovered(bool hovered);
    QSizeF shownSize() const;

    void paint(QPainter* painter) override;

signals:
    void cardChanged();
    void hoveredChanged();
    void shownSizeChanged();

private:
    void setImage(const QImage& image);

    QPointer<IslandRecordingCardViewModel> card_;
    QMetaObject::Connection follows_;
    QImage image_;
    bool hovered_ = false;
};

}  // namespace korvane
