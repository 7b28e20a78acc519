#pragma once

// IslandPeekStackFrames: the peek stack's layout (island_peek_stack.h) for QML: given the edge,
// the gap, the stack's size and the strip's and card's own sizes, where each stands, and the
// size the stack takes by itself. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>

#include "island/strip/island_peek_stack.h"

namespace korvane {

class IslandPeekStackFrames : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool atBottom MEMBER atBottom_ NOTIFY placeChanged)
    Q_PROPERTY(double gap MEMBER gap_ NOTIFY piecesChanged)
    Q_PROPERTY(double width MEMBER width_ NOTIFY placeChanged)
    Q_PROPERTY(double height MEMBER height_ NOTIFY placeChanged)
    Q_PROPERTY(double stripWidth MEMBER stripWidth_ NOTIFY piecesChanged)
    Q_PROPERTY(double stripHeight MEMBER stripHeight_ NOTIFY piecesChanged)
    Q_PROPERTY(double contentWidth MEMBER contentWidth_ NOTIFY piecesChanged)
    Q_PROPERTY(double contentHeight MEMBER contentHeight_ NOTIFY piecesChanged)
    Q_PROPERTY(double stripX READ stripX NOTIFY framesChanged)
    Q_PROPERTY(double stripY READ stripY NOTIFY framesChanged)
    Q_PROPERTY(double contentX READ contentX NOTIFY framesChanged)
    Q_PROPERTY(double contentY READ contentY NOTIFY framesChanged)
    Q_PROPERTY(double implicitWidth READ implicitWidth NOTIFY piecesChanged)
    Q_PROPERTY(double implicitHeight READ implicitHeight NOTIFY piecesChanged)

public:
    explicit IslandPeekStackFrames(QObject* parent = nullptr);

    double stripX() const { return layout().strip.x; }
    double stripY() const { return layout().strip.y; }
    double contentX() const { return layout().content.x; }
    double contentY() const { return layout().content.y; }
    double implicitWidth() const { return naturalSize().width; }
    double implicitHeight() const { return naturalSize().height; }

signals:
    // The edge or the stack's size changed.
    void placeChanged();
    // The gap or a piece's size changed: the stack's own size too.
    void piecesChanged();
    // Either: where the pieces stand.
    void framesChanged();

private:
    IslandPeekStackLayout layout() const;
    Size naturalSize() const;

    bool atBottom_ = false;
    double gap_ = 0;
    double width_ = 0;
    double height_ = 0;
    double stripWidth_ = 0;
    double stripHeight_ = 0;
    double contentWidth_ = 0;
    double contentHeight_ = 0;
};

}  // namespace korvane
