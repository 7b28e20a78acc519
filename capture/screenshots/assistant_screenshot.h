#pragma once

// AssistantScreenshot: a picture given to the assistant (a screenshot or an imported image): the
// bytes as archived, the image sent to a model and a small preview, with the facts its file name
// keeps (id, capture scale, archive format, source). Plain values, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/clock.h"
#include "core/uuid.h"
#include "platform/picture_codec.h"

namespace korvane {

// How a picture is archived; the raw values are file extensions' names.
enum class ScreenshotArchiveFormat { heic, png, jpeg };

std::string_view rawValue(ScreenshotArchiveFormat format);

// A picture for display: PNG bytes and their size in pixels.
struct ScreenshotThumbnail {
    platform::PictureSize size{};
    std::string png{};

    bool operator==(const ScreenshotThumbnail&) const = default;
};

struct AssistantScreenshot {
    // Where the picture came from; the raw values "screen" and "imported" are kept in file names.
    enum class Source { screen, imported };

    // What a stored picture's file name says about it.
    struct FileName {
        Uuid id{};
        double scale = 1;
        ScreenshotArchiveFormat format = ScreenshotArchiveFormat::png;
        Source source = Source::screen;

        bool operator==(const FileName&) const = default;
    };

    Uuid id{};
    std::string archiveData{};  // the picture's bytes as archived
    ScreenshotArchiveFormat archiveFormat = ScreenshotArchiveFormat::png;
    platform::PictureSize pixelSize{};
    double captureScale = 1;  // pixels per point of the display it was captured on
    std::string requestData{};  // the JPEG sent to a model
    ScreenshotThumbnail thumbnail{};
    WallTime capturedAt{};
    Source source = Source::screen;

    // Reads a stored picture's file name: "<UUID>@<scale>x[~imported].<extension>", or the older
    // plain "<UUID>.<extension>" (scale 1, from the screen). The extension, in any case, gives the
    // format: heic or heif, png, jpg or jpeg. nullopt for any other name.
    static std::optional<FileName> parseFileName(std::string_view name);
    // The scale as file-name text: two decimals at most, trailing zeros and point dropped
    // (2 gives "2", 1.5 "1.5", 0.333 "0.33"); "1" when nothing is left.
    static std::string scaleText(double scale);
    // The localized name of a source: "Screenshot" for a capture, "Image" for an imported picture.
    static std::string label(Source source);

    bool operator==(const AssistantScreenshot&) const = default;
};

}  // namespace korvane
