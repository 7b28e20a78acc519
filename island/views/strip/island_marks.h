#pragma once

// IslandMarks (QML singleton): what the island's activity marks (IslandVoiceBars,
// IslandThinkingDots, IslandElapsed) draw at a frame, over island/strip/island_activity_marks.h:
// the frame time of now, each bar's height, each dot's opacity and scale, the clock text and
// when it next changes, and the shortest time between the animated marks' frames. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QDateTime>
#include <QObject>
#include <QString>

namespace korvane {

class IslandMarks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Milliseconds between two frames of the bars (at most 15 a second) and of the dots (20).
    Q_PROPERTY(int barFrameInterval READ barFrameInterval CONSTANT)
    Q_PROPERTY(int dotFrameInterval READ dotFrameInterval CONSTANT)
    // A bar's width (its least height too) and the gap between neighbours, in points.
    Q_PROPERTY(double barWidth READ barWidth CONSTANT)
    Q_PROPERTY(double barGap READ barGap CONSTANT)

public:
    explicit IslandMarks(QObject* parent = nullptr) : QObject(parent) {}

    int barFrameInterval() const;
    int dotFrameInterval() const;
    double barWidth() const;
    double barGap() const;

    // The frame time of now: seconds since 1 January 2001 UTC.
    Q_INVOKABLE double frameTime() const;
    Q_INVOKABLE double barHeight(int index, double frameTime, double level, double tallest,
                                 bool reduceMotion) const;
    Q_INVOKABLE double barsWidth(int count) const;
    Q_INVOKABLE double dotOpacity(int index, double frameTime, bool reduceMotion) const;
    Q_INVOKABLE double dotScale(int index, double frameTime, bool reduceMotion) const;
    // The clock text from `since` to `now` in the current locale ("0:05", "1:02:03").
    Q_INVOKABLE QString elapsedText(const QDateTime& since, const QDateTime& now) const;
    // Milliseconds from `now` to the label's next change (whole seconds counted from `since`).
    Q_INVOKABLE int elapsedNextTick(const QDateTime& since, const QDateTime& now) const;
};

}  // namespace korvane
