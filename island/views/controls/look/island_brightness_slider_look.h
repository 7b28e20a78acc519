#pragma once

// IslandBrightnessSliderLook (QML singleton): the arithmetic of the brightness slider
// (IslandBrightnessSlider): a capsule track w × h whose fill is a capsule h high that grows from
// a circle at the leading end (level 0) to the whole track (level 1); a drag at x sets the level
// whose fill ends under the pointer; the adjustable action steps on a grid of sixteenths. Pure
// functions, any thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class IslandBrightnessSliderLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The level clamped to 0...1 (0 for one that is not a number).
    Q_INVOKABLE static double shownLevel(double level);
    // The fill's width: h + level × max(w − h, 0).
    Q_INVOKABLE static double fillWidth(double level, double width, double height);
    // The level a drag at `x` gives: clamp((x − h/2) / (w − h), 0, 1); 0 on a slider no wider
    // than high.
    Q_INVOKABLE static double dragLevel(double x, double width, double height);
    // One step of the adjustable action from `level`, up or down, onto the next sixteenth:
    // 0.52 gives 0.5625 up and 0.5 down; 1 stays at 1 up and 0 at 0 down.
    Q_INVOKABLE static double steppedLevel(double level, bool up);
};

}  // namespace korvane
