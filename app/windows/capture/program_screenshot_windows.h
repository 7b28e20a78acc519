#pragma once

// ProgramScreenshotWindows: the program's markup editor windows and pinned screenshots, made once
// over the program's ports and kept for the life of the island. The island's markup action opens
// a shelf screenshot in an editor whose kept picture becomes the screenshot's new picture on the
// shelf; its pin action pins the screenshot, and a pin's Markup opens the same editor. Editors
// copy and save through the clipboard and the save chooser in the screenshot settings' format.
// Main thread.

#include <cstdint>
#include <memory>

#include "capture/markup/markup_export.h"
#include "capture/markup/screenshot_markup_controller.h"
#include "capture/screenshots/shelf/screenshot_pin_controller.h"
#include "capture/views/markup_painter_qt.h"
#include "island/capture/island_capture_actions.h"

class QQmlEngine;

namespace korvane {
class ScreenshotShelfService;
namespace platform {
struct PlatformPorts;
}
}  // namespace korvane

namespace korvane::app {

class ProgramScreenshotWindows {
public:
    // `engine` draws the windows; `shelf` takes the marked-up pictures. All outlive this.
    ProgramScreenshotWindows(const platform::PlatformPorts& ports, QQmlEngine& engine,
                             ScreenshotShelfService& shelf);
    ProgramScreenshotWindows(const ProgramScreenshotWindows&) = delete;
    ProgramScreenshotWindows& operator=(const ProgramScreenshotWindows&) = delete;

    // The island's markup and pin actions over these windows.
    IslandCaptureActionEffects captureEffects();

    // Opens `record` in its editor; the kept picture replaces the shelf's.
    void markUp(const ScreenshotRecord& record, const std::string& picture);

    MarkupRendererQt renderer;
    MarkupExport exporter;
    ScreenshotMarkupController markup;
    ScreenshotPinController pins;

private:
    ScreenshotShelfService& shelf_;
    // An application is brought back to the front through the window of it that had the focus
    // when the first editor opened.
    struct FrontWindow {
        int processId = 0;
        std::uint32_t window = 0;
    };
    FrontWindow frontWindow_;
};

// Whether one of the program's ordinary windows (a titled window or dialog, not the island, a
// panel, a pin or a popup) is shown.
bool programShowsOrdinaryWindow();

}  // namespace korvane::app
