#include "assistant/views/pictures/screenshot_viewer_view_model.h"

#include <algorithm>

#include "assistant/views/pictures/image_zoom_model.h"
#include "capture/screenshots/assistant/assistant_screenshot.h"
#include "capture/screenshots/assistant/screenshot_viewer_actions.h"

namespace korvane {

ScreenshotViewerViewModel::ScreenshotViewerViewModel(const AssistantScreenshot& screenshot,
                                                     QImage picture, QSizeF pictureSize,
                                                     std::shared_ptr<ImageZoomModel> zoom,
                                                     ScreenshotViewerActions& actions)
    : picture_(std::move(picture)),
      pictureSize_(pictureSize),
      zoom_(std::move(zoom)),
      actions_(actions),
      showsPixelSize_(screenshot.pixelSize.width > 0),
      pixelSizeText_(QStringLiteral("%1 × %2")
                         .arg(screenshot.pixelSize.width)
                         .arg(screenshot.pixelSize.height)) {}

ScreenshotViewerViewModel::~ScreenshotViewerViewModel() = default;

QSize ScreenshotViewerViewModel::textureSize() const {
    constexpr int kLongestSide = 8192;
    const QSize pixels = picture_.size();
    if (pixels.isEmpty() || std::max(pixels.width(), pixels.height()) <= kLongestSide)
        return pixels;
    return pixels.scaled(kLongestSide, kLongestSide, Qt::KeepAspectRatio);
}

void ScreenshotViewerViewModel::copy() {
    actions_.copy();
}

void ScreenshotViewerViewModel::save() {
    actions_.save();
}

}  // namespace korvane

#include "moc_screenshot_viewer_view_model.cpp"
