#pragma once

// The program's one picture viewer for the pictures of assistant conversations, over the
// program's ports: copy through the clipboard, save through the file chooser, pictures decoded by
// the picture codec on a queue of its own, the screen the user works on, every desktop, and the
// setting that hides the program from screen sharing. Made on first use and kept for the life of
// the program. Main thread.

class QQmlEngine;

namespace korvane {
class ScreenshotViewerController;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

ScreenshotViewerController& programScreenshotViewer(const platform::PlatformPorts& ports,
                                                    QQmlEngine& engine);

}  // namespace korvane::app
