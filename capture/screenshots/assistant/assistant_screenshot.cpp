#include "capture/screenshots/assistant/assistant_screenshot.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/text/ascii_text.h"
#include "core/localized.h"

namespace korvane {

std::string_view rawValue(ScreenshotArchiveFormat format) {
    switch (format) {
        case ScreenshotArchiveFormat::heic:
            return "heic";
        case ScreenshotArchiveFormat::png:
            return "png";
        case ScreenshotArchiveFormat::jpeg:
            return "jpeg";
    }
    return "png";
}

std::string_view fileExtension(ScreenshotArchiveFormat format) {
    switch (format) {
        case ScreenshotArchiveFormat::heic:
            return "heic";
        case ScreenshotArchiveFormat::png:
            return "png";
        case ScreenshotArchiveFormat::jpeg:
            return "jpg";
    }
    return "png";
}

std::optional<ScreenshotArchiveFormat> archiveFormatForFileExtension(std::string_view extension) {
    const std::string lower = asciiLowercased(extension);
    if (lower == "heic" || lower == "heif")
        return ScreenshotArchiveFormat::heic;
    if (lower == "png")
        return ScreenshotArchiveFormat::png;
    if (lower == "jpg" || lower == "jpeg")
        return ScreenshotArchiveFormat::jpeg;
    return std::nullopt;
}

std::string fileScaleText(double scale) {
    // Larger scales come from no display; the cap keeps the name short enough to be written.
    constexpr double kLargestScale = 1'000'000;
    if (!std::isfinite(scale) || scale <= 0)
        return "1";
    std::string text = fmt::format("{:.2f}", std::min(scale, kLargestScale));
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // "0.001" rounds to "0", a scale the name would not read back.
    return text.empty() || text == "0" ? "0.01" : text;
}

namespace {

// A positive, finite decimal number and nothing else ("2", "1.5", "0.33").
std::optional<double> positiveNumber(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<AssistantScreenshot::FileName> AssistantScreenshot::parseFileName(
    std::string_view name) {
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos)
        name = name.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos)
        return std::nullopt;
    const std::optional<ScreenshotArchiveFormat> format =
        archiveFormatForFileExtension(name.substr(dot + 1));
    if (!format)
        return std::nullopt;
    const std::string_view stem = name.substr(0, dot);

    const std::size_t at = stem.find('@');
    const std::optional<Uuid> id = Uuid::parse(stem.substr(0, at));
    if (!id)
        return std::nullopt;
    FileName parsed{.id = *id, .scale = 1, .format = *format, .source = Source::screen};
    if (at == std::string_view::npos)
        return parsed;

    const std::string_view rest = stem.substr(at + 1);
    const std::size_t tilde = rest.find('~');
    const std::string_view scalePart = rest.substr(0, tilde);
    if (!scalePart.ends_with('x'))
        return std::nullopt;
    const std::optional<double> scale = positiveNumber(scalePart.substr(0, scalePart.size() - 1));
    if (!scale)
        return std::nullopt;
    parsed.scale = *scale;
    if (tilde != std::string_view::npos && rest.substr(tilde + 1) == "imported")
        parsed.source = Source::imported;
    return parsed;
}

std::string AssistantScreenshot::label(Source source) {
    return source == Source::imported ? localized("AssistantScreenshot", "Image")
                                      : localized("AssistantScreenshot", "Screenshot");
}

}  // namespace korvane
