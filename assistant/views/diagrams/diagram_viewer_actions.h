#pragma once

// DiagramViewerActions: what the diagram viewer's copy and open commands do. Copy puts the
// diagram's PNG on the clipboard (with its TIFF form when the PNG decodes) and shows the copied
// check mark for 1.5 seconds after each copy; every copy keeps its own reset, so two copies a
// second apart show it until 1.5 seconds after the first. Open writes the diagram (its PDF once
// there is one, else its PNG) as "Diagram" into the private "Korvane Diagrams" folder and opens
// it with the desktop's default application; when the file cannot be written it logs the error
// and sounds the desktop's bell. Either way the viewer then closes. Main thread; the ports and
// the queue outlive the actions.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/observable.h"

namespace korvane {

class Scheduler;
namespace platform {
class Pasteboard;
class Paths;
class Workspace;
}  // namespace platform

struct DiagramViewerActionsEnvironment {
    platform::Pasteboard& pasteboard;
    platform::Workspace& workspace;
    const platform::Paths& paths;
    Scheduler& mainQueue;
};

class DiagramViewerActions {
public:
    // `close` ends the viewer.
    DiagramViewerActions(DiagramViewerActionsEnvironment environment, std::function<void()> close);

    // Shown as a check mark on the copy button.
    Observable<bool> copied{false};

    void copy(const std::string& png);
    // `pdf` when the diagram's PDF has arrived.
    void open(const std::string& png, const std::optional<std::string>& pdf);

private:
    DiagramViewerActionsEnvironment environment_;
    std::function<void()> close_;
    std::vector<Subscription> copyResets_;
};

}  // namespace korvane
