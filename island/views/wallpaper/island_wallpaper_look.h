#pragma once

// IslandWallpaperLook: the fixed colours of the island's wallpaper views, for QML: the page's
// accent (the display cards' target ring and the home widget's Shuffle), the collection picker's
// warning amber, the grey of a picture not yet loaded, the grey of a display without a picture
// and the placement menu's panel. One instance per engine; constants only. Main thread.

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

public:
    explicit IslandWallpaperLook(QObject* parent = nullptr) : QObject(parent) {}

private:
    QColor accent_ = QColor::fromRgbF(0.36F, 0.82F, 0.78F);
    QColor amber_ = QColor::fromRgbF(1.0F, 0.83F, 0.25F);
    QColor placeholder_ = QColor::fromRgbF(0.14F, 0.14F, 0.14F);
    QColor menuPanel_ = QColor::fromRgbF(0.16F, 0.16F, 0.16F);
};

}  // namespace korvane
