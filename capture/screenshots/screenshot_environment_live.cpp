#include "capture/screenshots/screenshot_environment_live.h"

#include <memory>
#include <utility>

#include "core/logger.h"
#include "core/scheduling/executor.h"
#include "core/scheduling/scheduler.h"
#include "platform/audio/shutter_sound.h"
#include "platform/files/file_trash.h"
#include "platform/files/file_viewer.h"
#include "platform/files/paths.h"
#include "platform/input/synthetic_keyboard.h"
#include "platform/media/text_recognizer.h"
#include "platform/platform_ports.h"

namespace korvane {

namespace screenshot_environment_live {

const Logger& log() {
    static const Logger logger("app.korvane", "Screenshot");
    return logger;
}

}  // namespace screenshot_environment_live

bool postPasteCommand(platform::SyntheticKeyboard& keyboard, const Logger& log,
                      std::string_view what) {
    if (!keyboard.begin())
        return false;
    bool pasted = keyboard.focusTakesPaste();
    if (pasted)
        if (const Result<void> pressed = keyboard.press(platform::SyntheticShortcut::paste);
            !pressed) {
            log.error("Couldn't paste {}: {}", what, pressed.error().message);
            pasted = false;
        }
    keyboard.end();
    return pasted;
}

ScreenshotEnvironment liveScreenshotEnvironment(const platform::PlatformPorts& ports,
                                                ScreenshotShooting& shooter, ScreenshotStore& store,
                                                std::function<ScreenshotPreferences()> preferences,
                                                Executor& textWork) {
    platform::Screens& screens = ports.screens;
    platform::SyntheticKeyboard& keyboard = ports.syntheticKeyboard;
    platform::ShutterSound& shutter = ports.shutterSound;
    platform::TextRecognizer& recognizer = ports.textRecognizer;
    platform::FileTrash& trash = ports.trash;
    platform::FileViewer& viewer = ports.fileViewer;
    Scheduler& mainQueue = ports.mainQueue;
    return ScreenshotEnvironment{
        .shooter = shooter,
        .store = store,
        .hasPermission = [] { return true; },
        .requestPermission = [] { return true; },
        .preferences = std::move(preferences),
        .pointerDisplay = [&screens] { return displayUnderPointer(screens); },
        .pasteboard = ports.pasteboard,
        .canPostKeys = [&keyboard] { return keyboard.canPost(); },
        .postPaste =
            [&keyboard] {
                postPasteCommand(keyboard, screenshot_environment_live::log(), "the screenshot");
            },
        .playShutter = [&shutter] { shutter.play(); },
        .readText =
            [&recognizer, &textWork, &mainQueue](
                std::string png, std::function<void(std::optional<std::string>)> done) {
                textWork.post([&recognizer, &mainQueue, png = std::move(png),
                               done = std::move(done)]() mutable {
                    std::optional<std::string> text = recognizer.recognizeText(png);
                    mainQueue.post([done = std::move(done), text = std::move(text)]() mutable {
                        done(std::move(text));
                    });
                });
            },
        .recycle =
            [&trash](const ScreenshotEnvironment::Files& files) {
                for (const std::filesystem::path& file : files)
                    if (const Result<void> moved = trash.moveToTrash(file); !moved)
                        screenshot_environment_live::log().error(
                            "Couldn't move a screenshot to the trash: {}", moved.error().message);
            },
        .reveal =
            [&viewer](const ScreenshotEnvironment::Files& files) {
                if (const Result<void> shown = viewer.revealFiles(files); !shown)
                    screenshot_environment_live::log().error(
                        "Couldn't show a screenshot in the file manager: {}",
                        shown.error().message);
            },
        .saveChooser = ports.fileChooser,
        .temporaryFolder = [&paths = ports.paths] { return paths.temporaryContentFolder(); },
        .now = [&mainQueue] { return mainQueue.clock().now(); },
        .sleep =
            [&mainQueue](Duration delay, std::function<void()> then) {
                return mainQueue.after(delay, std::move(then));
            },
    };
}

}  // namespace korvane
