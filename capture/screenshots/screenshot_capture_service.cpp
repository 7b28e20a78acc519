#include "capture/screenshots/screenshot_capture_service.h"

#include <array>

#include "core/atomic_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduler.h"
#include "core/serial_queue.h"
#include "platform/platform_ports.h"

namespace korvane {

namespace {

const Logger& captureLog() {
    static const Logger log{"app.korvane", "Screenshots"};
    return log;
}

std::string_view caseName(ScreenshotCaptureService::CaptureError error) {
    using enum ScreenshotCaptureService::CaptureError;
    switch (error) {
        case permissionDenied:
            return "permissionDenied";
        case noDisplay:
            return "noDisplay";
        case noWindow:
            return "noWindow";
        case encodingFailed:
            return "encodingFailed";
    }
    return "unknown";
}

}  // namespace

std::optional<ScreenshotCaptureService::Derived> ScreenshotCaptureService::derive(
    const std::filesystem::path& file, ScreenshotArchiveFormat format) const {
    Result<std::string> bytes = readFile(file, kMaxFileBytes);
    if (!bytes)
        return std::nullopt;
    return deriveBytes(std::move(*bytes), format);
}

std::optional<ScreenshotCaptureService::Derived> ScreenshotCaptureService::deriveBytes(
    std::string bytes, ScreenshotArchiveFormat format) const {
    using Encoding = platform::PictureRendition::Encoding;
    const std::array renditions{
        platform::PictureRendition{kRequestLongestSide, Encoding::jpeg, kRequestQuality},
        platform::PictureRendition{kPreviewLongestSide, Encoding::png, 1},
    };
    std::optional<platform::RenderedPicture> rendered = codec_.render(bytes, renditions);
    if (!rendered || rendered->renditions.size() != renditions.size())
        return std::nullopt;
    return Derived{.archive = std::move(bytes),
                   .format = format,
                   .pixelSize = rendered->pixelSize,
                   .request = std::move(rendered->renditions[0].bytes),
                   .preview = std::move(rendered->renditions[1])};
}

void ScreenshotCaptureService::capture(const ScreenshotTarget& target,
                                       std::function<void(CaptureResult)> done) const {
    if (grabber_ == nullptr || renderQueue_ == nullptr || mainQueue_ == nullptr) {
        done(fail(CaptureError::noDisplay));
        return;
    }
    Result<platform::ScreenGrabber::Grab, CaptureError> grab =
        target.display ? grabber_->grabArea(*target.display) : grabber_->grabFrontWindow();
    if (!grab) {
        mainQueue_->post([done = std::move(done), error = grab.error()] { done(fail(error)); });
        return;
    }
    const WallTime capturedAt = mainQueue_->clock().now();
    // Scaling and encoding a whole screen takes long enough to keep it off the main thread.
    renderQueue_->post(
        [this, grab = std::move(*grab), capturedAt, done = std::move(done)]() mutable {
            const double scale = grab.scale;
            std::optional<Derived> derived =
                deriveBytes(std::move(grab.png.bytes), ScreenshotArchiveFormat::png);
            CaptureResult result = fail(CaptureError::encodingFailed);
            if (derived)
                result = AssistantScreenshot{
                    .id = Uuid::random(),
                    .archiveData = std::move(derived->archive),
                    .archiveFormat = ScreenshotArchiveFormat::png,
                    .pixelSize = derived->pixelSize,
                    .captureScale = scale,
                    .requestData = std::move(derived->request),
                    .thumbnail = {derived->preview.size, std::move(derived->preview.bytes)},
                    .capturedAt = capturedAt,
                    .source = AssistantScreenshot::Source::screen,
                };
            mainQueue_->post([done = std::move(done), result = std::move(result)]() mutable {
                done(std::move(result));
            });
        });
}

void ScreenshotCaptureService::importPicture(
    std::string bytes, std::function<void(std::optional<AssistantScreenshot>)> done) const {
    if (renderQueue_ == nullptr || mainQueue_ == nullptr) {
        done(std::nullopt);
        return;
    }
    const WallTime importedAt = mainQueue_->clock().now();
    renderQueue_->post(
        [this, bytes = std::move(bytes), importedAt, done = std::move(done)]() mutable {
            using Encoding = platform::PictureRendition::Encoding;
            const std::array renditions{
                platform::PictureRendition{kImportLongestSide, Encoding::png, 1},
                platform::PictureRendition{kRequestLongestSide, Encoding::jpeg, kRequestQuality},
                platform::PictureRendition{kPreviewLongestSide, Encoding::png, 1},
            };
            std::optional<platform::RenderedPicture> rendered = codec_.render(bytes, renditions);
            // The pasted bytes are not needed past the decode.
            std::string().swap(bytes);
            std::optional<AssistantScreenshot> picture;
            if (rendered && rendered->renditions.size() == renditions.size())
                picture = AssistantScreenshot{
                    .id = Uuid::random(),
                    .archiveData = std::move(rendered->renditions[0].bytes),
                    .archiveFormat = ScreenshotArchiveFormat::png,
                    .pixelSize = rendered->renditions[0].size,
                    .captureScale = 1,
                    .requestData = std::move(rendered->renditions[1].bytes),
                    .thumbnail = {rendered->renditions[2].size,
                                  std::move(rendered->renditions[2].bytes)},
                    .capturedAt = importedAt,
                    .source = AssistantScreenshot::Source::imported,
                };
            mainQueue_->post([done = std::move(done), picture = std::move(picture)]() mutable {
                done(std::move(picture));
            });
        });
}

const ScreenshotCaptureService& ScreenshotCaptureService::shared() {
    static auto* const renderQueue = new SerialQueue("AssistantScreenshots.render");
    static auto* const service = [] {
        const platform::PlatformPorts& ports = platform::platformPorts();
        return new ScreenshotCaptureService(ports.pictureCodec, ports.screenGrabber, *renderQueue,
                                            ports.mainQueue);
    }();
    return *service;
}

std::string ScreenshotCaptureService::message(CaptureError error) {
    captureLog().error("Screen capture failed: {}", caseName(error));
    switch (error) {
        case CaptureError::permissionDenied:
            return localized(
                "ScreenshotCaptureService",
                "Screen Recording permission is needed. Enable Korvane in system "
                "settings ▸ Privacy & Security ▸ Screen & System Audio Recording, then "
                "try again.");
        case CaptureError::noWindow:
            return localized("ScreenshotCaptureService",
                             "No window to capture — nothing but Korvane is open on this screen.");
        case CaptureError::noDisplay:
        case CaptureError::encodingFailed:
            break;
    }
    return localized("ScreenshotCaptureService", "Couldn't capture the screen.");
}

}  // namespace korvane
