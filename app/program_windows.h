#pragma once

// ProgramWindows: the program's windows that open on request (the About window, and through it
// the Acknowledgements), each made on first use over the program's ports, with one QML engine
// for all of them. Owned by what opens them (the menu bar's actions); it and its windows go
// before the QApplication. Main thread.

#include <memory>

class QQmlEngine;

namespace korvane::platform {
struct PlatformPorts;
}

namespace korvane::app {

class AboutWindowController;

class ProgramWindows {
public:
    // `ports` outlive the windows.
    explicit ProgramWindows(const platform::PlatformPorts& ports);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    AboutWindowController& about();

private:
    QQmlEngine& engine();

    const platform::PlatformPorts& ports_;
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<AboutWindowController> about_;  // after engine_: its window uses the engine
};

}  // namespace korvane::app
