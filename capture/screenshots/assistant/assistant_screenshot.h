#pragma once

// AssistantScreenshot: a picture given to the assistant (a screenshot or an imported image): the
// bytes as archived, the image sent to a model and a small preview, with the facts its file name
// keeps (id, capture scale, archive format, source). Plain values, any thread.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "core/uuid.h"
#include "platform/media/picture_codec.h"

namespace korvane {

// How a picture is archived; the raw values are file extensions' names.
enum class ScreenshotArchiveFormat { heic, png, jpeg };

std::string_view rawValue(ScreenshotArchiveFormat format);
// The extension a stored file of the format is written with: "heic", "png" or "jpg".
std::string_view fileExtension(ScreenshotArchiveFormat format);
// The format a file extension names, in any case: "heic" or "heif", "png", "jpg" or "jpeg";
// nullopt for any other.
std::optional<ScreenshotArchiveFormat> archiveFormatForFileExtension(std::string_view extension);

// A capture scale as the text of a stored file name: a plain decimal with at most two decimals,
// trailing zeros and point dropped (2 gives "2", 1.5 "1.5", 1.999 "2", 0.333 "0.33"). The name
// must read back, so the text is always a positive finite number: a scale that is not finite or
// not above 0 is written as "1", one that would round to 0 as "0.01", and one above 1,000,000 as
// "1000000".
std::string fileScaleText(double scale);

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
    double captureScale = 1;    // pixels per point of the display it was captured on
    std::string requestData{};  // the JPEG sent to a model
    ScreenshotThumbnail thumbnail{};
    WallTime capturedAt{};
    Source source = Source::screen;

    // Reads a stored picture's file name, or a path's last component:
    // "<UUID>@<scale>x[~imported].<extension>", or the older plain "<UUID>.<extension>" (scale 1,
    // from the screen). The extension gives the format (archiveFormatForFileExtension). nullopt
    // for any other name.
    static std::optional<FileName> parseFileName(std::string_view name);
    // The localized name of a source: "Screenshot" for a capture, "Image" for an imported picture.
    static std::string label(Source source);

    bool operator==(const AssistantScreenshot&) const = default;
};

}  // namespace korvane
