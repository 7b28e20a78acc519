#include "ui/keyboard/window_close_keys.h"

#include <QKeyEvent>
#include <QWindow>

namespace korvane::ui {

namespace {

class WindowCloseKeys final : public QObject {
public:
    explicit WindowCloseKeys(QWindow& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::KeyPress &&
            closesWindow(*static_cast<QKeyEvent*>(event))) {
            event->accept();
            window_.close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWindow& window_;
};

}  // namespace

bool closesWindow(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (key.key() == Qt::Key_Escape)
        return modifiers == Qt::NoModifier;
    return key.key() == Qt::Key_W && (modifiers == Qt::ControlModifier ||
                                      modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
}

void closeOnWindowCloseKeys(QWindow& window) {
    window.installEventFilter(new WindowCloseKeys(window));
}

}  // namespace korvane::ui
