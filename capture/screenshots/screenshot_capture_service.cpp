#include "capture/screenshots/screenshot_capture_service.h"

#include <array>

#include "core/atomic_file.h"

namespace korvane {

std::optional<ScreenshotCaptureService::Derived> ScreenshotCaptureService::derive(
    const std::filesystem::path& file, ScreenshotArchiveFormat format) const {
    Result<std::string> bytes = readFile(file, kMaxFileBytes);
    if (!bytes) return std::nullopt;
    using Encoding = platform::PictureRendition::Encoding;
    const std::array renditions{
        platform::PictureRendition{kRequestLongestSide, Encoding::jpeg, kRequestQuality},
        platform::PictureRendition{kPreviewLongestSide, Encoding::png, 1},
    };
    std::optional<platform::RenderedPicture> rendered = codec_.render(*bytes, renditions);
    if (!rendered || rendered->renditions.size() != renditions.size()) return std::nullopt;
    return Derived{.archive = std::move(*bytes),
                   .format = format,
                   .pixelSize = rendered->pixelSize,
                   .request = std::move(rendered->renditions[0].bytes),
                   .preview = std::move(rendered->renditions[1])};
}

}  // namespace korvane
