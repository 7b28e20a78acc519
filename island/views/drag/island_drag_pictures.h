#pragma once

// IslandDragPictures: what a drag out of the island shows, as the views' pictures hand it to QML:
// the picture of a screenshot card and the drag pictures of one item and of a pile, each with the
// point the pointer holds it by. Whoever makes it fills the pictures in before QML reads them.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPoint>
#include <QUrl>

namespace korvane {

class IslandDragPictures : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the views' pictures")
    Q_PROPERTY(QUrl screenshot MEMBER screenshot_ CONSTANT)
    Q_PROPERTY(QUrl single MEMBER single_ CONSTANT)
    Q_PROPERTY(QPoint singleHotSpot MEMBER singleHotSpot_ CONSTANT)
    Q_PROPERTY(QUrl pile MEMBER pile_ CONSTANT)
    Q_PROPERTY(QPoint pileHotSpot MEMBER pileHotSpot_ CONSTANT)

protected:
    QUrl screenshot_;
    QUrl single_;
    QPoint singleHotSpot_;
    QUrl pile_;
    QPoint pileHotSpot_;
};

}  // namespace korvane
