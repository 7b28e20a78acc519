#pragma once

// Drawing one monitor's picture into the root window's picture, as the desktop-image options ask:
// scaling 3 with clipping fills the monitor (the picture scaled to cover it, centred, its overflow
// cut), scaling 3 without clipping fits it (scaled to lie whole within it), 1 stretches it to the
// monitor, 2 centres it unscaled; no scaling fills. Where the picture leaves the monitor
// uncovered the fill colour shows (black without one). Pure; any thread.

#include <QImage>
#include <QRect>

#include "platform/display/desktop_pictures.h"
#include "platform/media/picture_codec.h"

namespace korvane::platform {

// The longest side to decode a picture of `picture` pixels at for `area`: no more than drawing
// it needs, never more than the picture has.
int rootPictureLongestSide(PictureSize picture, QSize area, const DesktopPictureOptions& options);

// Paints `area` of `canvas` with the fill colour, then the picture placed in it.
void drawRootPicture(QImage& canvas, const QRect& area, const QImage& picture,
                     const DesktopPictureOptions& options);

}  // namespace korvane::platform
