#pragma once

// OnboardingWallpaper (QML): the mock screen's wallpaper in the tour's films, a soft blend of nine
// colours laid on a 3 × 3 grid whose middle point sits a little right of and above the centre,
// in a light and a dark palette. Qt Quick has no mesh gradient, so each palette is drawn once into
// an image at the film's size and kept for every later film; the item draws that image. Main
// thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QQuickPaintedItem>

namespace korvane::app {

class OnboardingWallpaperItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingWallpaper)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)

public:
    explicit OnboardingWallpaperItem(QQuickItem* parent = nullptr);

    bool dark() const { return dark_; }
    void setDark(bool dark);

    void paint(QPainter* painter) override;

    // The palette's picture, made on first use.
    static const QImage& picture(bool dark);

Q_SIGNALS:
    void darkChanged();

private:
    bool dark_ = false;
};

}  // namespace korvane::app
