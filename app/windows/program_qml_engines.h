#pragma once

// ProgramQmlEngines: the QML engines the program's own windows draw with, each configured as
// every view's engine and made on first use: one for the island's windows and the assistant
// panel, one for the recording HUD, one for the file chooser. main() holds them after the
// application is made and destroys them before it, so each engine's JavaScript heap goes with the
// program rather than outliving Qt. The island's engine draws with the desktop's motion and
// contrast settings, handed in before it is first made. Main thread.

#include <memory>
#include <optional>

#include "platform/display/desktop_appearance.h"

class QQmlEngine;

namespace korvane::app {

class ProgramQmlEngines {
public:
    ProgramQmlEngines();
    ~ProgramQmlEngines();
    ProgramQmlEngines(const ProgramQmlEngines&) = delete;
    ProgramQmlEngines& operator=(const ProgramQmlEngines&) = delete;

    // The desktop's motion and contrast settings the island's engine draws with (its
    // IslandAccessibility). Handed before that engine is first asked for: asked for without them,
    // it stops the program with a line saying so.
    void useDisplayAccessibility(const platform::DisplayAccessibility& settings) {
        displayAccessibility_ = settings;
    }

    // The island's panel, its stand-in and ask bar, and the assistant panel.
    QQmlEngine& islandWindows();
    QQmlEngine& recordingHud();
    QQmlEngine& fileChooser();

private:
    static QQmlEngine& madeOnce(std::unique_ptr<QQmlEngine>& engine);

    std::optional<platform::DisplayAccessibility> displayAccessibility_;
    std::unique_ptr<QQmlEngine> islandWindows_;
    std::unique_ptr<QQmlEngine> recordingHud_;
    std::unique_ptr<QQmlEngine> fileChooser_;
};

}  // namespace korvane::app
