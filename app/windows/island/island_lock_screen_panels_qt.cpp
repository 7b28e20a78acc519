#include "app/windows/island/island_lock_screen_panels_qt.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <utility>

#include "island/views/island_actions_object.h"
#include "island/views/lock_screen/island_lock_screen_view_model.h"
#include "ui/windows/view_in_window.h"

namespace korvane::app {
namespace {

QUrl islandLockScreenView() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandLockScreenView.qml"));
}

class LockScreenPanelWindow final : public IslandLockScreenPanel {
public:
    LockScreenPanelWindow(QQmlEngine& engine, const platform::ScreenRect& frame,
                          IslandLockScreenContent content)
        : window_(new QQuickWindow) {
        // Clicks but never the keyboard; no frame, no place chosen by the window manager.
        window_->setFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
        window_->setColor(Qt::transparent);
        window_->setGeometry(frame.x, frame.y, frame.width, frame.height);
        // The widgets' buttons reach the island through the context's actions.
        auto* actions = new IslandActionsObject(
            content.context.actions ? *content.context.actions : IslandActions{}, window_.data());
        if (QQuickItem* view = ui::putViewInWindow(
                engine, *window_, islandLockScreenView(),
                std::make_unique<IslandLockScreenViewModel>(std::move(content), *actions)))
            ui::sizeViewToWindow(*view, *window_);
    }
    ~LockScreenPanelWindow() override { orderOut(); }

    void orderFront() override {
        if (!window_)
            return;
        window_->create();
        window_->raise();
    }
    void orderOut() override {
        if (!window_)
            return;
        QQuickWindow* window = window_.data();
        window_.clear();
        window->hide();
        // Later, not now: this may run inside one of the view's own presses.
        window->deleteLater();
    }
    std::uint64_t windowId() const override { return window_ ? window_->winId() : 0; }
    bool isOnScreen() const override { return window_ && window_->isExposed(); }

private:
    QPointer<QQuickWindow> window_;
};

}  // namespace

std::unique_ptr<IslandLockScreenPanel> IslandLockScreenPanelsQt::make(
    const platform::ScreenRect& frame, IslandLockScreenContent content, bool) {
    // Nothing here is ever captured: the panel is never mapped on this desktop.
    return std::make_unique<LockScreenPanelWindow>(engine_, frame, std::move(content));
}

}  // namespace korvane::app
