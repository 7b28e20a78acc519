#include "app/windows/capture/program_screenshot_windows.h"

#include <unistd.h>

#include <QGuiApplication>
#include <QWindow>

#include "capture/screenshots/screenshot_service.h"
#include "capture/screenshots/shelf/screenshot_shelf_service.h"
#include "capture/views/markup_editor_window_qt.h"
#include "capture/views/screenshot_pin_window_qt.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "platform/windows/desktop_windows.h"
#include "settings/app_settings.h"

namespace korvane::app {

bool programShowsOrdinaryWindow() {
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible())
            continue;
        const Qt::WindowType type = window->type();
        if ((type == Qt::Window || type == Qt::Dialog) &&
            !window->flags().testFlag(Qt::FramelessWindowHint))
            return true;
    }
    return false;
}

ProgramScreenshotWindows::ProgramScreenshotWindows(const platform::PlatformPorts& ports,
                                                   QQmlEngine& engine,
                                                   ScreenshotShelfService& shelf)
    : exporter({ports.pasteboard, ports.fileChooser, ports.pictureCodec,
                [] { return AppSettings::shared().screenshotPreferences(); }, &ports.mainQueue}),
      markup({
          .session = {ports.defaults.standard(), ports.pictureCodec, renderer},
          .codec = ports.pictureCodec,
          .screens = ports.screens,
          .makeWindow = [&engine, &timers = ports.mainQueue, this](
                            std::shared_ptr<MarkupSession> session,
                            const MarkupEditorWindowPlacement& placement,
                            MarkupEditorWindowHooks hooks) -> std::unique_ptr<MarkupEditorWindow> {
              return std::make_unique<MarkupEditorWindowQt>(engine, exporter, timers,
                                                            std::move(session), placement,
                                                            std::move(hooks));
          },
          .frontmostApplication = [&windows = ports.desktopWindows, this]() -> std::optional<int> {
              const std::optional<platform::FocusedWindow> focused = windows.focusedWindow();
              if (!focused || focused->processId == 0)
                  return std::nullopt;
              frontWindow_ = {focused->processId, focused->id};
              return focused->processId;
          },
          .ownProcessId = static_cast<int>(::getpid()),
          .programShowsOrdinaryWindow = programShowsOrdinaryWindow,
          .activateApplication =
              [&windows = ports.desktopWindows, this](int processId) {
                  if (frontWindow_.processId == processId && frontWindow_.window != 0)
                      (void)windows.activate(frontWindow_.window);
              },
      }),
      pins({ports.screens, ports.pasteboard, ports.pictureCodec,
            [&engine](const std::string& picture, Size points,
                      const ScreenshotPinPlacement& placement,
                      ScreenshotPinActions actions) -> std::unique_ptr<ScreenshotPinWindow> {
                return ScreenshotPinWindowQt::make(engine, picture, points, placement,
                                                   std::move(actions));
            }}),
      shelf_(shelf) {}

void ProgramScreenshotWindows::markUp(const ScreenshotRecord& record, const std::string& picture) {
    markup.open(record, picture, [&shelf = shelf_, id = record.id](std::string png) {
        shelf.replacePicture(id, std::move(png));
    });
}

IslandCaptureActionEffects ProgramScreenshotWindows::captureEffects() {
    const auto bytes = [](const ScreenshotPicture& picture) {
        return std::string(picture.png.begin(), picture.png.end());
    };
    return {
        .openInMarkupEditor =
            [this, bytes](const ScreenshotRecord& record, const ScreenshotPicture& picture) {
                markUp(record, bytes(picture));
            },
        .pinPicture =
            [this, bytes](const ScreenshotRecord& record, const ScreenshotPicture& picture) {
                std::string png = bytes(picture);
                pins.pin(record, png, [this, record, png] { markUp(record, png); });
            },
    };
}

}  // namespace korvane::app
