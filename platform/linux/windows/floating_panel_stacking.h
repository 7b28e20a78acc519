#pragma once

// FloatingPanelStacking: keeps one of the program's floating panels (the assistant panel, the
// standalone Meetings panel: kept above every other program's windows) behind the program's own
// ordinary windows while one of them has the keyboard. About, Settings or an edit sheet opened
// while the panel showed opened under it, their buttons hidden. While such a window is active the
// panel leaves the above layer and the window is raised over it; once the keyboard goes to the
// panel, to another floating window of the program (the ask bar, a picture viewer) or to another
// program, the panel is kept above again. The panel's stays-on-top flag is never changed, which
// Qt answers by making the window anew at its next show: only the window manager is asked
// (_NET_WM_STATE_ABOVE), so that a panel hidden while it stood back shows above again, as it was
// made, and keeps the keyboard it is given.
//
// Needs a QGuiApplication; main thread only; `panel` outlives this.

#include <QMetaObject>

class QWindow;

namespace korvane::platform {

class FloatingPanelStacking {
public:
    explicit FloatingPanelStacking(QWindow& panel);
    ~FloatingPanelStacking();
    FloatingPanelStacking(const FloatingPanelStacking&) = delete;
    FloatingPanelStacking& operator=(const FloatingPanelStacking&) = delete;

    // Whether the panel steps back for `active`: an ordinary window of the program (not the panel,
    // not a menu or tooltip, not one kept above like the panels or passed over by the window
    // manager). False for none (another program has the keyboard).
    static bool stepsBackFor(const QWindow* active, const QWindow& panel);

private:
    void follow(QWindow* active);

    QWindow& panel_;
    QMetaObject::Connection focus_;
    QMetaObject::Connection hidden_;
    // Whether the window manager keeps the panel above now: its flag's state once it shows.
    bool above_ = true;
};

}  // namespace korvane::platform
