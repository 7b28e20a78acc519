#pragma once

// Spring (QML): one spring of the views, by its response (seconds) and damping fraction (1, the
// default, settles without overshoot), offering what a NumberAnimation, ColorAnimation or Behavior
// needs to move as that spring does: `duration`, its settling time in milliseconds, and `easing`,
// its motion over that time (ui/motion/spring_easing.h). The shared springs are ThemeMotion's
// (ui/motion/theme_motion.h); a view names its own only where no shared one fits. Main thread.
//
//     Behavior on x { NumberAnimation { duration: ThemeMotion.islandSpring.duration
//                                       easing: ThemeMotion.islandSpring.easing } }

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QObject>

namespace korvane {

class SpringObject : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Spring)
    Q_PROPERTY(double response READ response WRITE setResponse NOTIFY changed)
    Q_PROPERTY(double dampingFraction READ dampingFraction WRITE setDampingFraction NOTIFY changed)
    Q_PROPERTY(int duration READ duration NOTIFY changed)
    Q_PROPERTY(QEasingCurve easing READ easing NOTIFY changed)

public:
    explicit SpringObject(QObject* parent = nullptr);

    double response() const { return response_; }
    void setResponse(double response);
    double dampingFraction() const { return dampingFraction_; }
    void setDampingFraction(double fraction);
    int duration() const { return duration_; }
    QEasingCurve easing() const { return easing_; }

signals:
    void changed();

private:
    void refit();

    double response_ = 0;
    double dampingFraction_ = 1;
    int duration_ = 0;
    QEasingCurve easing_;
};

}  // namespace korvane
