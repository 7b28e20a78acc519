#pragma once

// ScreenshotCaptureService: makes pictures ready for the assistant. derive() turns a picture file
// into what a session keeps of it (its bytes, size, the request image for a model and a preview);
// it decodes and scales through the picture codec port. Pure over its inputs and safe from any
// thread, so it runs off the main thread.

#include <filesystem>
#include <optional>
#include <string>

#include "capture/screenshots/assistant_screenshot.h"
#include "platform/picture_codec.h"

namespace korvane {

class ScreenshotCaptureService {
public:
    // The request image is scaled down to at most this many pixels on its longer side, the
    // preview to at most kPreviewLongestSide.
    static constexpr int kRequestLongestSide = 1568;
    static constexpr double kRequestQuality = 0.85;
    static constexpr int kPreviewLongestSide = 480;
    // Larger picture files are not read.
    static constexpr std::size_t kMaxFileBytes = 262'144'000;

    struct Derived {
        std::string archive{};  // the file's bytes
        ScreenshotArchiveFormat format = ScreenshotArchiveFormat::png;
        platform::PictureSize pixelSize{};  // of the decoded picture
        std::string request{};              // JPEG, quality 0.85, at most 1568 pixels
        platform::EncodedPicture preview{};  // PNG, at most 480 pixels

        bool operator==(const Derived&) const = default;
    };

    explicit ScreenshotCaptureService(const platform::PictureCodec& codec) : codec_(codec) {}

    // Reads the file, decodes its first picture and makes the request image and the preview;
    // nullopt when the file cannot be read (or is over kMaxFileBytes), does not decode, or an
    // encoding fails. `format` is passed through as the archive's format.
    std::optional<Derived> derive(const std::filesystem::path& file,
                                  ScreenshotArchiveFormat format) const;

private:
    const platform::PictureCodec& codec_;
};

}  // namespace korvane
