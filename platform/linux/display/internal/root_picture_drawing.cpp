#include "platform/linux/display/internal/root_picture_drawing.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace korvane::platform {

namespace {

enum class RootPlacement { fill, fit, stretch, center };

RootPlacement rootPlacementOf(const DesktopPictureOptions& options) {
    switch (options.scaling.value_or(3)) {
        case 1:
            return RootPlacement::stretch;
        case 2:
            return RootPlacement::center;
        case 3:
            return options.allowsClipping == false ? RootPlacement::fit : RootPlacement::fill;
        default:
            return RootPlacement::fill;
    }
}

// How much the picture is scaled for the area (both axes alike; stretch takes the larger).
double rootPictureScale(double width, double height, QSize area, RootPlacement placement) {
    const double across = area.width() / width;
    const double down = area.height() / height;
    switch (placement) {
        case RootPlacement::fill:
        case RootPlacement::stretch:
            return std::max(across, down);
        case RootPlacement::fit:
            return std::min(across, down);
        case RootPlacement::center:
            return 1;
    }
    return 1;
}

}  // namespace

int rootPictureLongestSide(PictureSize picture, QSize area, const DesktopPictureOptions& options) {
    const int longest = std::max(picture.width, picture.height);
    if (picture.width < 1 || picture.height < 1 || area.isEmpty())
        return std::max(longest, 1);
    const double scale =
        rootPictureScale(picture.width, picture.height, area, rootPlacementOf(options));
    const double needed = std::ceil(longest * std::min(scale, 1.0));
    return std::clamp(static_cast<int>(needed), 1, longest);
}

void drawRootPicture(QImage& canvas, const QRect& area, const QImage& picture,
                     const DesktopPictureOptions& options) {
    QPainter painter(&canvas);
    painter.setClipRect(area);
    const DesktopPictureColor fill = options.fillColor.value_or(DesktopPictureColor{});
    painter.fillRect(area,
                     QColor::fromRgbF(static_cast<float>(fill.red), static_cast<float>(fill.green),
                                      static_cast<float>(fill.blue), 1.0f));
    if (picture.isNull())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const RootPlacement placement = rootPlacementOf(options);
    QSizeF drawn;
    if (placement == RootPlacement::stretch) {
        drawn = area.size();
    } else {
        // The picture may come decoded smaller than it is: the scale is of the decoded picture.
        const double scale =
            placement == RootPlacement::center
                ? 1
                : rootPictureScale(picture.width(), picture.height(), area.size(), placement);
        drawn = QSizeF(picture.width() * scale, picture.height() * scale);
    }
    const QRectF target(area.x() + (area.width() - drawn.width()) / 2,
                        area.y() + (area.height() - drawn.height()) / 2, drawn.width(),
                        drawn.height());
    painter.drawImage(target, picture);
}

}  // namespace korvane::platform
