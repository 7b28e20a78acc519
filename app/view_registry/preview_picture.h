#pragma once

// previewPicture: a picture's preview for the views' previews: a gradient between two colours,
// as PNG.

#include <QColor>
#include <QSize>

#include "capture/screenshots/assistant/assistant_screenshot.h"

namespace korvane::app {

ScreenshotThumbnail previewPicture(QColor from, QColor to, QSize size = {96, 64});

}  // namespace korvane::app
