#pragma once

// AppDelegate: the program's start and end. didFinishLaunching() starts the long-lived parts in a
// fixed order (for now: termination-signal handling, then the tray icon); requestQuit() runs the
// orderly shutdown, whether asked by the tray menu, SIGTERM or SIGINT, and ends the event loop
// with exit code 0 when the last step is done. Parts that must do something at quit add a step
// to shutdown() while the program starts. Main thread; needs a QApplication.

#include <functional>
#include <memory>
#include <string_view>

#include "app/shutdown_sequence.h"
#include "core/logger.h"
#include "core/scheduler.h"

namespace korvane::app {

class TerminationSignals;
class TrayIcon;

class AppDelegate {
public:
    // `exitEventLoop` ends the program's event loop with the given code.
    AppDelegate(Scheduler& mainQueue, std::function<void(int exitCode)> exitEventLoop);
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    void didFinishLaunching();
    void requestQuit(std::string_view reason);
    ShutdownSequence& shutdown() { return shutdown_; }

    TrayIcon* trayIconForTest() const { return trayIcon_.get(); }

private:
    ShutdownSequence shutdown_;
    std::unique_ptr<TerminationSignals> signals_;
    std::unique_ptr<TrayIcon> trayIcon_;
    Logger log_{"app.korvane", "AppDelegate"};
};

}  // namespace korvane::app
