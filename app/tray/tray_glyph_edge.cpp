#include "app/tray/tray_glyph_edge.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/tray/tray_glyph.h"

namespace korvane::app {

namespace {

// How opaque the edge is: enough for 3:1 against the panel the glyph was not chosen for.
constexpr double kEdgeOpacity = 0.7;

}  // namespace

QImage withContrastEdge(const QImage& glyph, TrayGlyph tone) {
    const QImage shape = glyph.convertToFormat(QImage::Format_ARGB32);
    const int radius =
        std::max(1, static_cast<int>(std::lround(std::min(shape.width(), shape.height()) / 22.0)));
    const QRgb edge = tone == TrayGlyph::light ? qRgb(0, 0, 0) : qRgb(255, 255, 255);

    // The edge: the glyph's shape grown by `radius` in every direction, in the edge's colour.
    QImage edged(shape.size(), QImage::Format_ARGB32);
    edged.fill(Qt::transparent);
    for (int y = 0; y < shape.height(); ++y) {
        for (int x = 0; x < shape.width(); ++x) {
            int alpha = 0;
            for (int dy = -radius; dy <= radius; ++dy) {
                for (int dx = -radius; dx <= radius; ++dx) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= shape.width() || ny >= shape.height() ||
                        dx * dx + dy * dy > radius * radius + radius)
                        continue;
                    alpha = std::max(alpha, qAlpha(shape.pixel(nx, ny)));
                }
            }
            const int shown = static_cast<int>(std::lround(alpha * kEdgeOpacity));
            edged.setPixel(x, y, qRgba(qRed(edge), qGreen(edge), qBlue(edge), shown));
        }
    }
    QPainter painter(&edged);
    painter.drawImage(0, 0, shape);
    painter.end();
    return edged;
}

}  // namespace korvane::app
