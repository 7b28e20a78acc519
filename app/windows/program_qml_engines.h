#pragma once

// ProgramQmlEngines: the one QML engine the program's own windows draw with (the island's
// windows and the assistant panel, the recording HUD, the file chooser, and the windows that open
// on request), configured as every view's engine and made on first use. Each engine holds its own
// compiled types, its JavaScript heap and a thread of its own, so the windows share one. main()
// holds it after the application is made and destroys it before it, so its JavaScript heap goes
// with the program rather than outliving Qt. The engine draws with the desktop's motion and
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

    // The desktop's motion and contrast settings the engine draws with (its
    // IslandAccessibility). Handed before the engine is first asked for: asked for without them,
    // it stops the program with a line saying so.
    void useDisplayAccessibility(const platform::DisplayAccessibility& settings) {
        displayAccessibility_ = settings;
    }

    // The engine; made at the first window that draws with it.
    QQmlEngine& windows();

private:
    std::optional<platform::DisplayAccessibility> displayAccessibility_;
    std::unique_ptr<QQmlEngine> engine_;
};

}  // namespace korvane::app
