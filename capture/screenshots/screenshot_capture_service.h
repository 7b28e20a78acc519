#pragma once

// ScreenshotCaptureService: makes pictures ready for the assistant. derive() turns a picture file
// into what a session keeps of it (its bytes, size, the request image for a model and a preview);
// it decodes and scales through the picture codec port. Pure over its inputs and safe from any
// thread, so it runs off the main thread. capture() grabs the screen or the front window through
// the screen grabber port and makes the same of the grab; it needs the service made with a
// grabber and its queues, and runs on the main thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "capture/screenshots/assistant_screenshot.h"
#include "capture/screenshots/screenshot_target.h"
#include "core/result.h"
#include "platform/picture_codec.h"
#include "platform/screen_grabber.h"

namespace korvane {

class Executor;
class Scheduler;

class ScreenshotCaptureService {
public:
    // The request image is scaled down to at most this many pixels on its longer side, the
    // preview to at most kPreviewLongestSide.
    static constexpr int kRequestLongestSide = 1568;
    static constexpr double kRequestQuality = 0.85;
    static constexpr int kPreviewLongestSide = 480;
    // Larger picture files are not read.
    static constexpr std::size_t kMaxFileBytes = platform::kMaxPictureBytes;
    // An imported picture is kept at most this many pixels on its longer side.
    static constexpr int kImportLongestSide = 4096;

    struct Derived {
        std::string archive{};  // the file's bytes
        ScreenshotArchiveFormat format = ScreenshotArchiveFormat::png;
        platform::PictureSize pixelSize{};   // of the decoded picture
        std::string request{};               // JPEG, quality 0.85, at most 1568 pixels
        platform::EncodedPicture preview{};  // PNG, at most 480 pixels

        bool operator==(const Derived&) const = default;
    };

    // Why a capture gave no picture.
    using CaptureError = platform::ScreenGrabber::Failure;
    using CaptureResult = Result<AssistantScreenshot, CaptureError>;

    explicit ScreenshotCaptureService(const platform::PictureCodec& codec) : codec_(codec) {}
    // For capture(): grabs through `grabber`, makes the request image and the preview on
    // `renderQueue` and answers on `mainQueue`, whose clock dates the picture. All must outlive
    // the service, and the service its captures.
    ScreenshotCaptureService(const platform::PictureCodec& codec, platform::ScreenGrabber& grabber,
                             Executor& renderQueue, Scheduler& mainQueue)
        : codec_(codec), grabber_(&grabber), renderQueue_(&renderQueue), mainQueue_(&mainQueue) {}

    // The program's one service, over the installed platform ports (platform/platform_ports.h),
    // its pictures rendered on a queue of its own; made on first use and kept for the life of
    // the process. Main thread.
    static const ScreenshotCaptureService& shared();

    // Grabs the target now and answers later on the main queue with a PNG picture from the
    // screen, or why there is none (encodingFailed when the grab does not render). Made without
    // a grabber, every capture fails with noDisplay.
    void capture(const ScreenshotTarget& target, std::function<void(CaptureResult)> done) const;
    // Turns a picture from elsewhere (pasted or dropped) into one for the assistant: decoded and
    // made on the render queue, scaled down to at most kImportLongestSide pixels and kept as PNG,
    // with the request image and the preview; answers on the main queue, with none when the bytes
    // pass the picture caps (platform/picture_codec.h), do not decode, or an encoding fails. Its
    // size in points is not known on this desktop, so its capture scale is 1. Needs the service
    // made with its queues; without them it answers none at once.
    void importPicture(std::string bytes,
                       std::function<void(std::optional<AssistantScreenshot>)> done) const;

    // The user's text of a capture failure; logs the failure.
    static std::string message(CaptureError error);

    // Reads the file, decodes its first picture and makes the request image and the preview;
    // nullopt when the file cannot be read (or is over kMaxFileBytes), does not decode, or an
    // encoding fails. `format` is passed through as the archive's format.
    std::optional<Derived> derive(const std::filesystem::path& file,
                                  ScreenshotArchiveFormat format) const;

private:
    std::optional<Derived> deriveBytes(std::string bytes, ScreenshotArchiveFormat format) const;

    const platform::PictureCodec& codec_;
    platform::ScreenGrabber* grabber_ = nullptr;
    Executor* renderQueue_ = nullptr;
    Scheduler* mainQueue_ = nullptr;
};

}  // namespace korvane
