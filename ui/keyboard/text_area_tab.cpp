#include "ui/keyboard/text_area_tab.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace korvane::ui {

namespace {

class TextAreaTab final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
            return false;
        auto* area = qobject_cast<QQuickItem*>(receiver);
        if (!area || !area->inherits("QQuickTextEdit") || !area->window() ||
            area->window()->activeFocusItem() != area)
            return false;
        const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
        QQuickItem* next = area->nextItemInFocusChain(forward);
        if (next && next != area)
            next->forceActiveFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        event->accept();
        return true;
    }
};

}  // namespace

void installTextAreaTab() {
    static bool installed = false;
    QCoreApplication* application = QCoreApplication::instance();
    if (installed || !application)
        return;
    installed = true;
    application->installEventFilter(new TextAreaTab(application));
}

}  // namespace korvane::ui
