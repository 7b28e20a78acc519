#pragma once

// IslandScreenshotPicture (QML): the picture layer of a shelf picture's thumbnail. It draws the
// record's picture at the size it takes in the item (fitted with its proportions, or filling the
// item), centred and clipped to a rounded rectangle of `cornerRadius` and outlined inside it
// (white at 50 %, 1.5 points wide while hovered, else white at 14 %, 1 point, and between
// them while `hover` moves); the picture is the
// card rendered at exactly that size on the window's display, else the cached thumbnail, from
// the card view model. Without either it fills the item with a faint rounded rectangle and
// `hasPicture` is false (the view lays the photo symbol over it). A new size, display scale,
// record or revision, or a picture that arrives, draws it again. Takes no mouse events. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>

#include "island/views/screenshots/island_screenshot_card_view_model.h"

namespace korvane {

class IslandScreenshotPictureItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandScreenshotPicture)
    Q_PROPERTY(
        korvane::IslandScreenshotCardViewModel* card READ card WRITE setCard NOTIFY cardChanged)
    Q_PROPERTY(QString recordId READ recordId WRITE setRecordId NOTIFY recordIdChanged)
    Q_PROPERTY(bool fills READ fills WRITE setFills NOTIFY fillsChanged)
    Q_PROPERTY(
        double cornerRadius READ cornerRadius WRITE setCornerRadius NOTIFY cornerRadiusChanged)
    // 0 at rest, 1 while the pointer is over the picture; the view eases it between them.
    Q_PROPERTY(double hover READ hover WRITE setHover NOTIFY hoverChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY hasPictureChanged)

public:
    explicit IslandScreenshotPictureItem(QQuickItem* parent = nullptr);

    IslandScreenshotCardViewModel* card() const { return card_; }
    void setCard(IslandScreenshotCardViewModel* card);
    QString recordId() const { return recordId_; }
    void setRecordId(const QString& id);
    bool fills() const { return fills_; }
    void setFills(bool fills);
    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);
    double hover() const { return hover_; }
    void setHover(double hover);
    bool hasPicture() const { return hasPicture_; }

    // The rectangle the picture is drawn in, in the item's coordinates.
    QRectF pictureFrame() const;

    void paint(QPainter* painter) override;

signals:
    void cardChanged();
    void recordIdChanged();
    void fillsChanged();
    void cornerRadiusChanged();
    void hoverChanged();
    void hasPictureChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;

private:
    // Reads the picture again from the card view model (which asks for what is missing).
    void reload();

    QPointer<IslandScreenshotCardViewModel> card_;
    QString recordId_;
    bool fills_ = false;
    double cornerRadius_ = 0;
    double hover_ = 0;
    bool hasPicture_ = false;
    QImage image_;
    QMetaObject::Connection arrivals_;
    QMetaObject::Connection looks_;
};

}  // namespace korvane
