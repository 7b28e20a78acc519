#include "platform/linux/windows/floating_panel_stacking.h"

#include <QGuiApplication>
#include <QWindow>

namespace korvane::platform {

FloatingPanelStacking::FloatingPanelStacking(QWindow& panel) : panel_(panel) {
    focus_ = QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &panel_,
                              [this](QWindow* active) { follow(active); });
}

FloatingPanelStacking::~FloatingPanelStacking() {
    QObject::disconnect(focus_);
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
    // A hidden panel is shown again above the others, as it was made.
    const bool above = !panel_.isVisible() || !stepsBackFor(active, panel_);
    if (panel_.flags().testFlag(Qt::WindowStaysOnTopHint) == above)
        return;
    // Qt asks the window manager for the new state of a shown window (_NET_WM_STATE_ABOVE).
    panel_.setFlag(Qt::WindowStaysOnTopHint, above);
    // Leaving the above layer can put the panel on top of the ordinary ones: the window that has
    // the keyboard goes over it again.
    if (!above)
        active->raise();
}

}  // namespace korvane::platform
