#include "capture/screenshots/assistant/screenshot_viewer_actions.h"

#include <fmt/core.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "capture/screenshots/screenshot_file_name.h"
#include "core/files/atomic_file.h"
#include "core/format/clock_time_text.h"
#include "core/scheduling/executor.h"
#include "core/logger.h"
#include "platform/files/file_chooser.h"
#include "platform/input/pasteboard.h"
#include "platform/media/picture_codec.h"

namespace korvane {
namespace {

const Logger& viewerLog() {
    static const Logger log("capture", "screenshot-viewer");
    return log;
}

// A picture's density when its pixels are `scale` to a point: 72 dots an inch at one to one.
double copiedDotsPerInch(double scale) {
    return 72 * (scale > 0 ? scale : 1);
}

}  // namespace

ScreenshotViewerActions::ScreenshotViewerActions(ScreenshotViewerActionsEnvironment environment,
                                                 AssistantScreenshot screenshot)
    : environment_(environment),
      screenshot_(std::make_shared<const AssistantScreenshot>(std::move(screenshot))) {}

ScreenshotViewerActions::~ScreenshotViewerActions() = default;

std::string ScreenshotViewerActions::suggestedFileName(const AssistantScreenshot& screenshot,
                                                       std::string_view timeZone) {
    return withoutPathSeparators(
        fmt::format("{} {}.{}", AssistantScreenshot::label(screenshot.source),
                    posixDateText(screenshot.capturedAt, "yyyy-MM-dd HHmmss", timeZone),
                    fileExtension(screenshot.archiveFormat)));
}

void ScreenshotViewerActions::copy() {
    std::weak_ptr<bool> alive = alive_;
    environment_.work.post([environment = environment_, screenshot = screenshot_, alive] {
        std::optional<std::string> png = environment.codec.reencoded(
            screenshot->archiveData, platform::PictureRendition::Encoding::png, 1,
            copiedDotsPerInch(screenshot->captureScale));
        environment.mainQueue.post([environment, alive, png = std::move(png)]() mutable {
            if (alive.expired() || !png)
                return;
            environment.pasteboard.writePng(std::move(*png));
        });
    });
}

void ScreenshotViewerActions::save() {
    platform::FileChooserRequest request;
    request.saving = true;
    request.canCreateFolders = true;
    request.suggestedName = suggestedFileName(*screenshot_);
    request.saveExtension = std::string(fileExtension(screenshot_->archiveFormat));
    std::weak_ptr<bool> alive = alive_;
    environment_.fileChooser.choose(request, [environment = environment_, screenshot = screenshot_,
                                              alive](std::vector<std::filesystem::path> chosen) {
        if (alive.expired() || chosen.empty())
            return;
        environment.work.post([screenshot, file = chosen.front()] {
            const Result<void> written = writeFileAtomically(file, screenshot->archiveData);
            if (!written) {
                viewerLog().error("The picture was not saved to {}: {}",
                                  privateValue(file.string()),
                                  privateValue(written.error().message));
            }
        });
    });
}

}  // namespace korvane
