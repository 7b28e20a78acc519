#pragma once

// PolishBeforeFrame: has an item, or the items of a whole view, polished as soon as a step of a
// motion has moved their numbers, before the frame that draws the step. Qt Quick's software
// renderer (Qt 6.4) draws a second frame, with nothing new in it, whenever an item changes as the
// frame is polished, and the items that do their work in their polish change then: a row or a
// column placing its children, an item view placing its delegates, a layout, a shape working out
// its path, a canvas painting. A page that grows or shrinks on a spring, with rows that follow its
// width, was drawn twice at every step (123 frames a second in place of 62.5).
//
// Laid over an item (`target`), it polishes the target when the target's size changes, or as it
// comes into sight or leaves it (a page fading in or out: what follows its children's visibility
// is placed again), on the next turn of the event loop, once for all the numbers a step moves
// (they are all in by then, and the frame comes after). A window that X resizes (the user drags
// its edge, or its width follows a motion) is drawn at once as X exposes it, in the same turn as
// the resize: a polish still to come then runs as the expose arrives, before the window draws
// (and so too before an update request that would come first). With `wholeView` it polishes
// every such item of the target's tree instead, the deepest first, so that a row placed for its
// children's new sizes is placed before the row around it; items a view hides are polished too,
// as they would change in the frame all the same. moved() asks for it when other numbers move.
// An item out of any window has nothing to be drawn for and is left. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvane {

class PolishBeforeFrame : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(bool wholeView READ wholeView WRITE setWholeView NOTIFY wholeViewChanged)

public:
    explicit PolishBeforeFrame(QObject* parent = nullptr);

    QQuickItem* target() const { return target_; }
    void setTarget(QQuickItem* target);
    bool wholeView() const { return wholeView_; }
    void setWholeView(bool wholeView);

    // The target's numbers moved: it is polished once they are all in, before the frame.
    Q_INVOKABLE void moved();

    // Whether `item` is of a kind that does its work as it is polished.
    static bool polishesItsWork(const QQuickItem& item);

signals:
    void targetChanged();
    void wholeViewChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void polish();
    void watchWindow();

    QPointer<QQuickItem> target_;
    // The target's window, whose exposes and update requests run a polish still to come.
    QPointer<QQuickWindow> window_;
    bool wholeView_ = false;
    bool scheduled_ = false;
};

}  // namespace korvane
