#pragma once

// IslandMarquee (QML singleton): how IslandMarqueeText moves a one-line text that is wider than
// its room: it scrolls left in an endless loop of two copies 38 points apart, each pass resting
// 1.8 s with the text's start at the leading edge and then moving one text width plus the gap at
// 26 points a second, so that it ends where the second copy started. A text at most 1 point wider
// than its room, a room not laid out yet (width 0) and reduced motion keep it still. The pair is
// shown at whole device pixels: it moves one pixel at a time, 26 frames a second at one pixel a
// point, where a shift by each frame's fraction of a pixel had its window drawn at every frame.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

namespace korvane {

class IslandMarquee : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double gap READ gap CONSTANT)
    Q_PROPERTY(int restMilliseconds READ restMilliseconds CONSTANT)
    // Where the fades at both ends end, as a fraction of the width.
    Q_PROPERTY(double fade READ fade CONSTANT)

public:
    static constexpr double kGap = 38;
    static constexpr double kSpeed = 26;  // points a second
    static constexpr double kRestSeconds = 1.8;

    double gap() const { return kGap; }
    int restMilliseconds() const { return static_cast<int>(kRestSeconds * 1000); }
    double fade() const { return 0.06; }

    // Whether a text `textWidth` points wide scrolls in a room `roomWidth` points wide.
    Q_INVOKABLE static bool scrolls(double textWidth, double roomWidth, bool reduceMotion);
    // How long one pass moves, in milliseconds: (text width + gap) / speed.
    Q_INVOKABLE static int passMilliseconds(double textWidth);
    // Where the pair shows at the animated `offset` (points): the nearest whole device pixel
    // of a screen with `devicePixelRatio` pixels a point.
    Q_INVOKABLE static double shownOffset(double offset, double devicePixelRatio);
};

}  // namespace korvane
