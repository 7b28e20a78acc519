#include "platform/linux/windows/floating_panel_stacking.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/linux/windows/every_desktop_hints.h"

namespace korvane::platform {

FloatingPanelStacking::FloatingPanelStacking(QWindow& panel) : panel_(panel) {
    focus_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &panel_,
                              [this](QWindow* active) { follow(active); });
    // Mapped again, the window carries the state of its flag: above.
    hidden_ = QObject::connect(&panel_, &QWindow::visibleChanged, &panel_, [this](bool visible) {
        if (!visible)
            above_ = true;
    });
}

FloatingPanelStacking::~FloatingPanelStacking() {
    QObject::disconnect(focus_);
    QObject::disconnect(hidden_);
}

bool FloatingPanelStacking::stepsBackFor(const QWindow* active, const QWindow& panel) {
    if (active == nullptr || active == &panel)
        return false;
    const Qt::WindowType type = active->type();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen)
        return false;
    const Qt::WindowFlags flags = active->flags();
    return !flags.testFlag(Qt::WindowStaysOnTopHint) &&
           !flags.testFlag(Qt::X11BypassWindowManagerHint);
}

void FloatingPanelStacking::follow(QWindow* active) {
    // A hidden panel shows again above the others, as it was made.
    const bool above = !panel_.isVisible() || !stepsBackFor(active, panel_);
    if (above == above_)
        return;
    above_ = above;
    askToKeepAbove(panel_, above);
    // Leaving the above layer can put the panel on top of the ordinary ones: the window that has
    // the keyboard goes over it again.
    if (!above)
        active->raise();
}

}  // namespace korvane::platform
