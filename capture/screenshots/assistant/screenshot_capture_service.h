#pragma once

// ScreenshotCaptureService: makes pictures ready for the assistant. capture() takes a whole
// display without the program's own windows, or the front window of another program, through the
// screen grabber port, and derives from the pixels the three pictures a session needs: the
// archive it keeps (at most kCaptureLongestSide pixels on the longer side, HEIC where the codec
// encodes it, else PNG), the JPEG request image for a model and a PNG preview; it runs on the
// main thread and derives on a render queue. importPicture() does the same for a pasted picture,
// derivedFromFileAt() rebuilds the request image and the preview of a stored archive. Needs the
// service made with a grabber and its queues for captures and imports; derivedFromFileAt() is
// pure over its inputs and safe from any thread.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "capture/screenshots/assistant/screenshot_target.h"
#include "core/result.h"
#include "platform/display/screen_grabber.h"
#include "platform/media/picture_codec.h"

namespace korvane {

class Executor;
class Scheduler;

class ScreenshotCaptureService {
public:
    // A capture or an imported picture is kept at most this many pixels on its longer side.
    static constexpr int kCaptureLongestSide = 4096;
    static constexpr double kArchiveQuality = 0.9;
    // The request image is scaled down to at most this many pixels on its longer side, the
    // preview to at most kPreviewLongestSide.
    static constexpr int kRequestLongestSide = 1568;
    static constexpr double kRequestQuality = 0.85;
    static constexpr int kPreviewLongestSide = 480;
    // Larger picture files are not read.
    static constexpr std::size_t kMaxFileBytes = platform::kMaxPictureBytes;

    struct Derived {
        std::string archive{};
        ScreenshotArchiveFormat format = ScreenshotArchiveFormat::png;
        platform::PictureSize pixelSize{};   // of the archive
        std::string request{};               // JPEG, quality 0.85, at most 1568 pixels
        platform::EncodedPicture preview{};  // PNG, at most 480 pixels

        bool operator==(const Derived&) const = default;
    };

    // Why a capture gave no picture.
    using CaptureError = platform::ScreenGrabber::Failure;
    using CaptureResult = Result<AssistantScreenshot, CaptureError>;

    // How a capture's archive is encoded: the best format the codec has, or PNG for callers that
    // keep the archive as a PNG file.
    enum class Archive { best, png };

    explicit ScreenshotCaptureService(const platform::PictureCodec& codec) : codec_(codec) {}
    // For capture(): grabs through `grabber`, derives the pictures on `renderQueue` and answers on
    // `mainQueue`, whose clock dates the picture. All must outlive the service, and the service
    // its captures.
    ScreenshotCaptureService(const platform::PictureCodec& codec, platform::ScreenGrabber& grabber,
                             Executor& renderQueue, Scheduler& mainQueue)
        : codec_(codec), grabber_(&grabber), renderQueue_(&renderQueue), mainQueue_(&mainQueue) {}

    // Grabs the target now and answers later on the main queue with the picture, or why there is
    // none (encodingFailed when it does not encode). A display's picture is always opaque; a
    // window's keeps its transparency unless every pixel is opaque. Its capture scale is the
    // display's pixels per unit times the factor the pixels were scaled down by. Made without a
    // grabber, every capture fails with noDisplay.
    void capture(const ScreenshotTarget& target, std::function<void(CaptureResult)> done,
                 Archive archive = Archive::best) const;
    // Turns a picture from elsewhere (pasted or dropped) into one for the assistant: decoded and
    // made on the render queue, scaled down to at most kCaptureLongestSide pixels, with the
    // request image and the preview; answers on the main queue, with none when the bytes pass
    // the picture caps (platform/media/picture_codec.h), do not decode, or an encoding fails. Its
    // size in points is the one its file states (a PNG's pHYs; 72 dots per inch when it states
    // none): its capture scale is its pixels per point when that lies between 1 and 3 (else 1),
    // times the factor it was scaled down by. Needs the service made with its queues; without them
    // it answers none at once.
    void importPicture(std::string bytes,
                       std::function<void(std::optional<AssistantScreenshot>)> done) const;

    // The user's text of a capture failure; logs those that are no plain answer (noDisplay,
    // encodingFailed).
    static std::string message(CaptureError error);

    // Reads a stored archive, decodes its first picture and makes the request image and the
    // preview; the archive is the file's bytes unchanged, `format` its format. nullopt when the
    // file cannot be read (or is over kMaxFileBytes), does not decode, or an encoding fails.
    std::optional<Derived> derivedFromFileAt(const std::filesystem::path& file,
                                             ScreenshotArchiveFormat format) const;
    // The three pictures of grabbed pixels, the archive scaled down to kCaptureLongestSide:
    // with alpha only when `alpha` says the pixels have it and some pixel is not opaque. Any
    // thread.
    std::optional<Derived> derive(const platform::OpaquePixels& pixels, platform::PixelAlpha alpha,
                                  ScreenshotArchiveFormat format) const;
    // HEIC where the codec encodes it, else PNG.
    ScreenshotArchiveFormat bestArchiveFormat() const;
    // Whether every pixel's fourth byte is 255; false when the rows do not add up.
    static bool isOpaque(const platform::OpaquePixels& pixels);

private:
    const platform::PictureCodec& codec_;
    platform::ScreenGrabber* grabber_ = nullptr;
    Executor* renderQueue_ = nullptr;
    Scheduler* mainQueue_ = nullptr;
};

}  // namespace korvane
