#pragma once

// PanelSplitHandle: what the divider between two columns of a panel makes of the pointer on its
// handle. Drags are reported as the horizontal movement since the last press or drag (positive to
// the right), a movement of exactly 0 never; a double click is reported as such and is no drag.
// The second press of a double click does not count as a press: a drag that follows it is
// measured from the press before, as the handle has always measured it. Positions are in one
// coordinate space of the caller's (the window's). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class PanelSplitHandle : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit PanelSplitHandle(QObject* parent = nullptr);

    // The pointer went down on the handle at `x`.
    Q_INVOKABLE void press(double x);
    // The pointer, still down, moved to `x`.
    Q_INVOKABLE void drag(double x);
    // The press just reported was the second of a double click.
    Q_INVOKABLE void doubleClick();

signals:
    void dragBy(double by);
    void doubleClicked();

private:
    double lastX_ = 0;
    double beforeLastPress_ = 0;
};

}  // namespace korvane
