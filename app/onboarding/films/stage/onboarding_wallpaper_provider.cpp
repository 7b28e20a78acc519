#include "app/onboarding/films/stage/onboarding_wallpaper_provider.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <cmath>

namespace korvane::app {

namespace {

struct WallpaperRgb {
    double r, g, b;
};

// Row by row from the top left.
constexpr std::array<WallpaperRgb, 9> kWallpaperLight = {{{0.64, 0.74, 0.99},
                                                          {0.76, 0.70, 0.98},
                                                          {0.96, 0.76, 0.88},
                                                          {0.58, 0.82, 0.96},
                                                          {0.82, 0.80, 0.99},
                                                          {0.99, 0.83, 0.80},
                                                          {0.66, 0.89, 0.91},
                                                          {0.88, 0.88, 0.98},
                                                          {0.99, 0.90, 0.78}}};
constexpr std::array<WallpaperRgb, 9> kWallpaperDark = {{{0.10, 0.13, 0.32},
                                                         {0.20, 0.12, 0.36},
                                                         {0.34, 0.13, 0.33},
                                                         {0.07, 0.20, 0.34},
                                                         {0.17, 0.17, 0.40},
                                                         {0.36, 0.18, 0.26},
                                                         {0.05, 0.22, 0.28},
                                                         {0.12, 0.14, 0.30},
                                                         {0.30, 0.18, 0.20}}};

// The grid's middle point; the edge points sit at the edges' middles.
constexpr double kWallpaperMiddleX = 0.58;
constexpr double kWallpaperMiddleY = 0.42;
constexpr int kWallpaperWidth = 632;
constexpr int kWallpaperHeight = 268;
// The screen's corner: the picture is cut to it, since the scene clips to rectangles only.
constexpr double kWallpaperCornerRadius = 14;

// Where `t` (0...1 across the picture) falls on the grid's axis (0...2), the middle line being at
// `middle`: the middle point pulls the grid towards it, most on the middle row.
double wallpaperGridCoordinate(double t, double middle) {
    return t <= middle ? t / middle : 1 + (t - middle) / (1 - middle);
}

double wallpaperSmooth(double t) {
    return t * t * (3 - 2 * t);
}

// `square` with its corners cut round and clear.
QImage roundedOff(const QImage& square) {
    QImage rounded(square.size(), QImage::Format_ARGB32_Premultiplied);
    rounded.fill(Qt::transparent);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(square.size())), kWallpaperCornerRadius,
                           kWallpaperCornerRadius);
    // Filling the outline with the picture keeps its curve smooth; a clip path would not.
    painter.fillPath(outline, QBrush(square));
    painter.end();
    return rounded;
}

QImage wallpaperDrawn(const std::array<WallpaperRgb, 9>& colours) {
    QImage image(kWallpaperWidth, kWallpaperHeight, QImage::Format_RGB32);
    for (int y = 0; y < kWallpaperHeight; ++y) {
        const double v = static_cast<double>(y) / (kWallpaperHeight - 1);
        for (int x = 0; x < kWallpaperWidth; ++x) {
            const double u = static_cast<double>(x) / (kWallpaperWidth - 1);
            // The middle point's pull fades towards the top and bottom edges.
            const double rowPull = 1 - std::abs(2 * v - 1);
            const double colPull = 1 - std::abs(2 * u - 1);
            const double gx = wallpaperGridCoordinate(u, 0.5 + (kWallpaperMiddleX - 0.5) * rowPull);
            const double gy = wallpaperGridCoordinate(v, 0.5 + (kWallpaperMiddleY - 0.5) * colPull);
            const int cx = std::min(static_cast<int>(gx), 1);
            const int cy = std::min(static_cast<int>(gy), 1);
            const double fx = wallpaperSmooth(gx - cx);
            const double fy = wallpaperSmooth(gy - cy);
            const auto at = [&](int col, int row) { return colours[row * 3 + col]; };
            const auto mix = [&](double a, double b, double c, double d) {
                return (a * (1 - fx) + b * fx) * (1 - fy) + (c * (1 - fx) + d * fx) * fy;
            };
            const WallpaperRgb p00 = at(cx, cy), p10 = at(cx + 1, cy), p01 = at(cx, cy + 1),
                               p11 = at(cx + 1, cy + 1);
            image.setPixel(x, y,
                           qRgb(static_cast<int>(255 * mix(p00.r, p10.r, p01.r, p11.r)),
                                static_cast<int>(255 * mix(p00.g, p10.g, p01.g, p11.g)),
                                static_cast<int>(255 * mix(p00.b, p10.b, p01.b, p11.b))));
        }
    }
    return roundedOff(image);
}

}  // namespace

QImage OnboardingWallpaperProvider::requestImage(const QString& id, QSize* size,
                                                 const QSize& requestedSize) {
    const QImage& drawn = picture(id == QStringLiteral("dark"));
    if (size)
        *size = drawn.size();
    if (requestedSize.isValid() && requestedSize != drawn.size())
        return drawn.scaled(requestedSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return drawn;
}

const QImage& OnboardingWallpaperProvider::picture(bool dark) {
    static const QImage light = wallpaperDrawn(kWallpaperLight);
    static const QImage night = wallpaperDrawn(kWallpaperDark);
    return dark ? night : light;
}

}  // namespace korvane::app
