#pragma once

// IslandDragBarLook (QML singleton): the arithmetic of the island's thin drag bar
// (IslandDragBar): a 4-point capsule track whose fill is as wide as the shown fraction of the
// bar, never narrower than 4 points, and the fraction a pointer at x gives, x over the bar's
// width. Pure functions, any thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class IslandDragBarLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The track's and the fill's height, and the fill's least width.
    Q_PROPERTY(double track READ track CONSTANT)

public:
    static constexpr double kTrack = 4;

    double track() const { return kTrack; }

    // The fraction clamped to 0...1 (0 for one that is not a number): 1.7 is drawn full.
    Q_INVOKABLE static double shownFraction(double fraction);
    // The fill's width: max(shown × width, 4); a bar at 0 still shows 4 points.
    Q_INVOKABLE static double fillWidth(double fraction, double width);
    // The fraction a pointer at `x` gives: x ÷ width on a bar at least 1 point wide, else x
    // itself, clamped to 0...1 (0 for one that is not a number).
    Q_INVOKABLE static double dragFraction(double x, double width);
};

}  // namespace korvane
