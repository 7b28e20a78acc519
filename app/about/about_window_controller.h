#pragma once

// AboutWindowController: the About window. show() makes the window on first use and then keeps it
// for the life of the process (closing only hides it), brings it to the front and centres it on
// its screen. The card is read again whenever a window of the program becomes active, so every
// show() presents fresh values. Escape and Ctrl+W close it, as its close button does. The menu
// bar's About command calls show(). Main thread.

#include <QObject>
#include <memory>

#include "app/about/about_environment.h"

class QQmlEngine;
class QQuickView;

namespace korvane::app {

class AboutViewModel;

class AboutWindowController {
public:
    // `engine` (configured with configureQmlEngine) outlives the controller.
    AboutWindowController(QQmlEngine& engine, AboutEnvironment environment);
    ~AboutWindowController();
    AboutWindowController(const AboutWindowController&) = delete;
    AboutWindowController& operator=(const AboutWindowController&) = delete;

    void show();

    // The window once shown; null before the first show().
    QQuickView* window() const { return window_.get(); }

private:
    QQmlEngine& engine_;
    AboutEnvironment environment_;
    std::unique_ptr<AboutViewModel> viewModel_;
    std::unique_ptr<QQuickView> window_;
    QMetaObject::Connection refresh_;
};

}  // namespace korvane::app
