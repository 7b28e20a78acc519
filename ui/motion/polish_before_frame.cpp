#include "ui/motion/polish_before_frame.h"

#include <QQuickWindow>
#include <vector>

namespace korvane {
namespace {

// The Qt Quick types whose work is done as they are polished.
constexpr const char* kPolishedKinds[] = {
    "QQuickBasePositioner",  // Row, Column, Flow, Grid
    "QQuickItemView",        // ListView, GridView
    "QQuickLayout",          // RowLayout, ColumnLayout, GridLayout
    "QQuickShape",
    "QQuickCanvasItem",
};

// The items of `item`'s tree that do their work as they are polished, the deepest first.
void collectPolished(QQuickItem* item, std::vector<QQuickItem*>& found) {
    for (QQuickItem* child : item->childItems())
        collectPolished(child, found);
    if (PolishBeforeFrame::polishesItsWork(*item))
        found.push_back(item);
}

}  // namespace

PolishBeforeFrame::PolishBeforeFrame(QObject* parent) : QObject(parent) {}

void PolishBeforeFrame::setTarget(QQuickItem* target) {
    if (target == target_)
        return;
    if (target_)
        disconnect(target_, nullptr, this, nullptr);
    target_ = target;
    if (target_) {
        connect(target_, &QQuickItem::widthChanged, this, &PolishBeforeFrame::moved);
        connect(target_, &QQuickItem::heightChanged, this, &PolishBeforeFrame::moved);
        connect(target_, &QQuickItem::visibleChanged, this, &PolishBeforeFrame::moved);
        connect(target_, &QQuickItem::windowChanged, this, &PolishBeforeFrame::watchWindow);
    }
    watchWindow();
    emit targetChanged();
}

void PolishBeforeFrame::watchWindow() {
    QQuickWindow* window = target_ ? target_->window() : nullptr;
    if (window == window_)
        return;
    if (window_)
        window_->removeEventFilter(this);
    window_ = window;
    if (window_)
        window_->installEventFilter(this);
}

bool PolishBeforeFrame::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest)
        polish();
    return QObject::eventFilter(watched, event);
}

void PolishBeforeFrame::setWholeView(bool wholeView) {
    if (wholeView == wholeView_)
        return;
    wholeView_ = wholeView;
    emit wholeViewChanged();
}

bool PolishBeforeFrame::polishesItsWork(const QQuickItem& item) {
    for (const char* kind : kPolishedKinds) {
        if (item.inherits(kind))
            return true;
    }
    return false;
}

void PolishBeforeFrame::moved() {
    if (scheduled_)
        return;
    scheduled_ = true;
    // A posted call runs before the timer of the frame the step asked for.
    QMetaObject::invokeMethod(this, &PolishBeforeFrame::polish, Qt::QueuedConnection);
}

void PolishBeforeFrame::polish() {
    // Already run, ahead of an expose.
    if (!scheduled_)
        return;
    scheduled_ = false;
    if (!target_ || !target_->window())
        return;
    if (!wholeView_) {
        target_->ensurePolished();
        return;
    }
    std::vector<QQuickItem*> items;
    collectPolished(target_, items);
    // Polishing one may make or drop others (a view's delegates): each is held weakly.
    std::vector<QPointer<QQuickItem>> held(items.begin(), items.end());
    for (const QPointer<QQuickItem>& item : held) {
        if (item)
            item->ensurePolished();
    }
}

}  // namespace korvane
