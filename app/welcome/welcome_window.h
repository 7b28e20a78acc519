#pragma once

// WelcomeWindow: the window of the first start (WelcomeWindow.qml over WelcomeViewModel), shown
// centred on the screen in front of the others; "Got It" closes it. Main thread.

#include "app/settings_window/assistant/edit_sheet_window.h"

class QQmlEngine;
class QQuickView;

namespace korvane {
class AppSettings;
}

namespace korvane::app {

class WelcomeWindow {
public:
    // `engine` (configured with configureQmlEngine) and `settings` outlive the window.
    WelcomeWindow(QQmlEngine& engine, AppSettings& settings);

    void show();

    // The window while it is open; null otherwise.
    QQuickView* window() const { return sheet_.window(); }

private:
    AppSettings& settings_;
    EditSheetWindow sheet_;
};

}  // namespace korvane::app
