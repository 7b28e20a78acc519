#pragma once

// The program's one diagram viewer, over the program's ports: copy through the clipboard, open
// with the desktop's default application, the PDF form from the program's one renderer, the
// screen the user works on, every desktop, and the setting that hides the program from screen
// sharing. main() keeps it for the life of the program. Main thread.

#include <memory>

class QQmlEngine;

namespace korvane {
class DiagramViewerController;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

std::unique_ptr<DiagramViewerController> makeProgramDiagramViewer(
    const platform::PlatformPorts& ports, QQmlEngine& engine);

}  // namespace korvane::app
