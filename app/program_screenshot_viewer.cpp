#include "app/program_screenshot_viewer.h"

#include "assistant/views/screenshot_viewer_controller.h"
#include "core/serial_queue.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"

namespace korvane::app {

ScreenshotViewerController& programScreenshotViewer(const platform::PlatformPorts& ports,
                                                    QQmlEngine& engine) {
    static auto* const decoding = new SerialQueue("app.korvane.screenshot-viewer");
    static auto* const viewer = new ScreenshotViewerController(ScreenshotViewerEnvironment{
        .engine = engine,
        .actions = {ports.pasteboard, ports.fileChooser, ports.pictureCodec, *decoding,
                    ports.mainQueue},
        .screens = &ports.screens,
        .windows = &ports.desktopWindows,
        .hideFromScreenSharing = &AppSettings::shared().hideFromScreenSharing});
    return *viewer;
}

}  // namespace korvane::app
