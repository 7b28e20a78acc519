#include "capture/screenshots/assistant/screenshot_capture_service.h"

#include <algorithm>
#include <array>

#include "capture/screenshots/png_header.h"
#include "core/files/atomic_file.h"
#include "core/localized.h"
#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "core/scheduling/serial_queue.h"

namespace korvane {

namespace {

const Logger& captureLog() {
    static const Logger log{"app.korvane", "Screenshots"};
    return log;
}

std::string_view caseName(ScreenshotCaptureService::CaptureError error) {
    using enum platform::ScreenGrabber::Failure;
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

using Encoding = platform::PictureRendition::Encoding;

Encoding encodingOf(ScreenshotArchiveFormat format) {
    switch (format) {
        case ScreenshotArchiveFormat::heic:
            return Encoding::heic;
        case ScreenshotArchiveFormat::jpeg:
            return Encoding::jpeg;
        case ScreenshotArchiveFormat::png:
            break;
    }
    return Encoding::png;
}

// The archive, the request image and the preview, in that order.
std::array<platform::PictureRendition, 3> captureRenditions(ScreenshotArchiveFormat format) {
    using Service = ScreenshotCaptureService;
    return {
        platform::PictureRendition{Service::kCaptureLongestSide, encodingOf(format),
                                   Service::kArchiveQuality},
        platform::PictureRendition{Service::kRequestLongestSide, Encoding::jpeg,
                                   Service::kRequestQuality},
        platform::PictureRendition{Service::kPreviewLongestSide, Encoding::png, 1},
    };
}

std::optional<ScreenshotCaptureService::Derived> derivedOf(
    std::optional<platform::RenderedPicture> rendered, ScreenshotArchiveFormat format) {
    if (!rendered || rendered->renditions.size() != 3)
        return std::nullopt;
    return ScreenshotCaptureService::Derived{.archive = std::move(rendered->renditions[0].bytes),
                                             .format = format,
                                             .pixelSize = rendered->renditions[0].size,
                                             .request = std::move(rendered->renditions[1].bytes),
                                             .preview = std::move(rendered->renditions[2])};
}

// What a picture of this size is scaled by to keep within kCaptureLongestSide.
double reductionFactor(platform::PictureSize size) {
    const int longest = std::max(size.width, size.height);
    if (longest <= 1)
        return 1;
    return std::min(1.0, double(ScreenshotCaptureService::kCaptureLongestSide) / longest);
}

AssistantScreenshot screenshotOf(ScreenshotCaptureService::Derived derived, double captureScale,
                                 WallTime capturedAt, AssistantScreenshot::Source source) {
    return AssistantScreenshot{
        .id = Uuid::random(),
        .archiveData = std::move(derived.archive),
        .archiveFormat = derived.format,
        .pixelSize = derived.pixelSize,
        .captureScale = captureScale,
        .requestData = std::move(derived.request),
        .thumbnail = {derived.preview.size, std::move(derived.preview.bytes)},
        .capturedAt = capturedAt,
        .source = source,
    };
}

}  // namespace

bool ScreenshotCaptureService::isOpaque(const platform::OpaquePixels& pixels) {
    if (!platform::pixelsAddUp(pixels))
        return false;
    const auto rowBytes = static_cast<std::size_t>(pixels.size.width) * 4;
    for (int y = 0; y < pixels.size.height; ++y) {
        const char* row = pixels.bytes.data() + static_cast<std::size_t>(y) * pixels.bytesPerRow;
        for (std::size_t at = 3; at < rowBytes; at += 4)
            if (static_cast<unsigned char>(row[at]) != 0xff)
                return false;
    }
    return true;
}

ScreenshotArchiveFormat ScreenshotCaptureService::bestArchiveFormat() const {
    return codec_.encodesHeic() ? ScreenshotArchiveFormat::heic : ScreenshotArchiveFormat::png;
}

std::optional<ScreenshotCaptureService::Derived> ScreenshotCaptureService::derive(
    const platform::OpaquePixels& pixels, platform::PixelAlpha alpha,
    ScreenshotArchiveFormat format) const {
    // A window whose every pixel is opaque is kept without alpha, as a display always is.
    if (alpha == platform::PixelAlpha::premultiplied && isOpaque(pixels))
        alpha = platform::PixelAlpha::none;
    return derivedOf(codec_.renderPixels(pixels, alpha, captureRenditions(format)), format);
}

std::optional<ScreenshotCaptureService::Derived> ScreenshotCaptureService::derivedFromFileAt(
    const std::filesystem::path& file, ScreenshotArchiveFormat format) const {
    Result<std::string> bytes = readFile(file, kMaxFileBytes);
    if (!bytes)
        return std::nullopt;
    const std::array renditions{
        platform::PictureRendition{kRequestLongestSide, Encoding::jpeg, kRequestQuality},
        platform::PictureRendition{kPreviewLongestSide, Encoding::png, 1},
    };
    std::optional<platform::RenderedPicture> rendered = codec_.render(*bytes, renditions);
    if (!rendered || rendered->renditions.size() != renditions.size())
        return std::nullopt;
    return Derived{.archive = std::move(*bytes),
                   .format = format,
                   .pixelSize = rendered->pixelSize,
                   .request = std::move(rendered->renditions[0].bytes),
                   .preview = std::move(rendered->renditions[1])};
}

void ScreenshotCaptureService::capture(const ScreenshotTarget& target,
                                       std::function<void(CaptureResult)> done,
                                       Archive archive) const {
    if (grabber_ == nullptr || renderQueue_ == nullptr || mainQueue_ == nullptr) {
        done(fail(CaptureError::noDisplay));
        return;
    }
    // Display pictures are opaque whatever the grab says; a window may keep its alpha.
    Result<platform::ScreenGrabber::WindowGrab, CaptureError> grab = fail(CaptureError::noDisplay);
    if (target.display) {
        auto display = grabber_->grabScreen(*target.display);
        if (display)
            grab = platform::ScreenGrabber::WindowGrab{.pixels = std::move(display->pixels),
                                                       .alpha = platform::PixelAlpha::none,
                                                       .scale = display->scale,
                                                       .frame = {}};
        else
            grab = fail(display.error());
    } else {
        grab = grabber_->grabFrontWindow();
    }
    if (!grab) {
        mainQueue_->post([done = std::move(done), error = grab.error()] { done(fail(error)); });
        return;
    }
    const WallTime capturedAt = mainQueue_->clock().now();
    const ScreenshotArchiveFormat format =
        archive == Archive::png ? ScreenshotArchiveFormat::png : bestArchiveFormat();
    // Scaling and encoding a whole screen takes long enough to keep it off the main thread.
    renderQueue_->post(
        [this, grab = std::move(*grab), format, capturedAt, done = std::move(done)]() mutable {
            const double captureScale = grab.scale * reductionFactor(grab.pixels.size);
            std::optional<Derived> derived = derive(grab.pixels, grab.alpha, format);
            // The grabbed pixels are not needed past the encoding.
            std::string().swap(grab.pixels.bytes);
            CaptureResult result = fail(CaptureError::encodingFailed);
            if (derived)
                result = screenshotOf(std::move(*derived), captureScale, capturedAt,
                                      AssistantScreenshot::Source::screen);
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
    const ScreenshotArchiveFormat format = bestArchiveFormat();
    renderQueue_->post(
        [this, bytes = std::move(bytes), format, importedAt, done = std::move(done)]() mutable {
            const double stated = statedPixelsPerPoint(bytes);
            std::optional<platform::RenderedPicture> rendered =
                codec_.render(bytes, captureRenditions(format));
            // The pasted bytes are not needed past the decode.
            std::string().swap(bytes);
            const double factor = stated * (rendered ? reductionFactor(rendered->pixelSize) : 1);
            std::optional<Derived> derived = derivedOf(std::move(rendered), format);
            std::optional<AssistantScreenshot> picture;
            if (derived)
                picture = screenshotOf(std::move(*derived), factor, importedAt,
                                       AssistantScreenshot::Source::imported);
            mainQueue_->post([done = std::move(done), picture = std::move(picture)]() mutable {
                done(std::move(picture));
            });
        });
}

std::string ScreenshotCaptureService::message(CaptureError error) {
    switch (error) {
        case CaptureError::permissionDenied:
            return localized("ScreenshotCaptureService",
                             "Screen Recording permission is needed. This session doesn't let "
                             "programs read the screen: Korvane records it in an X11 session, so "
                             "log in to one, then try again.");
        case CaptureError::noWindow:
            return localized("ScreenshotCaptureService",
                             "No window to capture — nothing but Korvane is open on this screen.");
        case CaptureError::noDisplay:
        case CaptureError::encodingFailed:
            break;
    }
    captureLog().error("Screen capture failed: {}", caseName(error));
    return localized("ScreenshotCaptureService", "Couldn't capture the screen.");
}

}  // namespace korvane
