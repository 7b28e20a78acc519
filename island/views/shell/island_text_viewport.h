#pragma once

// IslandTextViewport (QML singleton): keeps the island's short texts from following the moves of
// the items above them. Qt Quick 6.4 has a Text made with no text observe its viewport (the flag
// meant for texts of over 10,000 characters, which draw only their lines in sight) until it lays
// out a text: each step of the island's motion then walks down to every such text below the
// moving frame and marks it to be drawn again, hidden or not, and one marked as a frame is
// polished (a row placing it) makes the window draw a second frame. releaseUnder() takes the flag
// off the texts under an item that are too short to need it; a text given a long text later takes
// it again by itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

class QQuickItem;

namespace korvane {

class IslandTextViewport : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit IslandTextViewport(QObject* parent = nullptr) : QObject(parent) {}

    // Texts of more characters draw only their lines in sight, and keep observing.
    static constexpr int kLargeText = 10000;

    // Takes the viewport's observation off the short texts at and under `root`.
    static void releaseUnder(QQuickItem* root);
    Q_INVOKABLE void release(QQuickItem* root) const { releaseUnder(root); }
};

}  // namespace korvane
