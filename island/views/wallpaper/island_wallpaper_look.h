#pragma once

// IslandWallpaperLook: the fixed colours of the island's wallpaper views, for QML: the page's
// accent (the display cards' target ring and the home widget's Shuffle), the collection picker's
// warning amber, the grey of a picture not yet loaded, the grey of a display without a picture
// and the placement menu's panel; and their corner radii, gaps and font sizes. One instance per engine; constants only. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QColor>
#include <QObject>

namespace korvane {

class IslandWallpaperLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor accent MEMBER accent_ CONSTANT)
    Q_PROPERTY(QColor amber MEMBER amber_ CONSTANT)
    Q_PROPERTY(QColor placeholder MEMBER placeholder_ CONSTANT)
    Q_PROPERTY(QColor menuPanel MEMBER menuPanel_ CONSTANT)
    Q_PROPERTY(QColor check MEMBER check_ CONSTANT)
    // Corner radii of the thumbnails (5, 6, 8), the picker's and menu's rows (7), tiles and the
    // picker (9), the Undo capsule (10), the menu (12) and the toolbar's capsules (13).
    Q_PROPERTY(double radius5 MEMBER radius5_ CONSTANT)
    Q_PROPERTY(double radius6 MEMBER radius6_ CONSTANT)
    Q_PROPERTY(double radius7 MEMBER radius7_ CONSTANT)
    Q_PROPERTY(double radius8 MEMBER radius8_ CONSTANT)
    Q_PROPERTY(double radius9 MEMBER radius9_ CONSTANT)
    Q_PROPERTY(double radius10 MEMBER radius10_ CONSTANT)
    Q_PROPERTY(double radius12 MEMBER radius12_ CONSTANT)
    Q_PROPERTY(double radius13 MEMBER radius13_ CONSTANT)
    // Gaps and paddings in points.
    Q_PROPERTY(int gap1 MEMBER gap1_ CONSTANT)
    Q_PROPERTY(int gap2 MEMBER gap2_ CONSTANT)
    Q_PROPERTY(int gap4 MEMBER gap4_ CONSTANT)
    Q_PROPERTY(int gap5 MEMBER gap5_ CONSTANT)
    Q_PROPERTY(int gap6 MEMBER gap6_ CONSTANT)
    Q_PROPERTY(int gap8 MEMBER gap8_ CONSTANT)
    Q_PROPERTY(int gap9 MEMBER gap9_ CONSTANT)
    Q_PROPERTY(int gap10 MEMBER gap10_ CONSTANT)
    Q_PROPERTY(int gap12 MEMBER gap12_ CONSTANT)
    // Font sizes in points: second lines (10), counts and placement names (11), titles and
    // buttons (12), the menu's rows and the notes (13).
    Q_PROPERTY(int font10 MEMBER font10_ CONSTANT)
    Q_PROPERTY(int font11 MEMBER font11_ CONSTANT)
    Q_PROPERTY(int font12 MEMBER font12_ CONSTANT)
    Q_PROPERTY(int font13 MEMBER font13_ CONSTANT)

public:
    explicit IslandWallpaperLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor accent_ = QColor::fromRgbF(0.36F, 0.82F, 0.78F);
    QColor amber_ = QColor::fromRgbF(1.0F, 0.83F, 0.25F);
    QColor placeholder_ = QColor::fromRgbF(0.14F, 0.14F, 0.14F);
    QColor menuPanel_ = QColor::fromRgbF(0.16F, 0.16F, 0.16F);
    // The current tile's check on its white disc.
    QColor check_ = QColor(Qt::black);
    double radius5_ = 5;
    double radius6_ = 6;
    double radius7_ = 7;
    double radius8_ = 8;
    double radius9_ = 9;
    double radius10_ = 10;
    double radius12_ = 12;
    double radius13_ = 13;
    int gap1_ = 1;
    int gap2_ = 2;
    int gap4_ = 4;
    int gap5_ = 5;
    int gap6_ = 6;
    int gap8_ = 8;
    int gap9_ = 9;
    int gap10_ = 10;
    int gap12_ = 12;
    int font10_ = 10;
    int font11_ = 11;
    int font12_ = 12;
    int font13_ = 13;
};

}  // namespace korvane
