#include "island/views/shell/island_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace korvane {
namespace {

// One pass of a box blur of `width` samples (odd) along rows or columns over the alpha values;
// edges read as clear. It walks plain pointers: the tests' unoptimised build would otherwise make
// a call of every sample's access, and a shadow is blurred each time its shape changes size.
void boxPass(std::vector<float>& alpha, int columns, int rows, int width, bool alongRows) {
    const int half = width / 2;
    const int lines = alongRows ? rows : columns;
    const int length = alongRows ? columns : rows;
    // A line's samples lie `stride` apart; the next line starts `lineStep` further on.
    const std::ptrdiff_t stride = alongRows ? 1 : columns;
    const std::ptrdiff_t lineStep = alongRows ? columns : 1;
    const float count = static_cast<float>(width);
    std::vector<float> line(static_cast<std::size_t>(length));
    float* const blurred = line.data();
    for (int l = 0; l < lines; ++l) {
        float* const samples = alpha.data() + l * lineStep;
        float sum = 0;
        for (int i = 0; i <= std::min(half, length - 1); ++i)
            sum += samples[i * stride];
        for (int i = 0; i < length; ++i) {
            blurred[i] = sum / count;
            const int leaving = i - half;
            const int entering = i + half + 1;
            if (leaving >= 0)
                sum -= samples[leaving * stride];
            if (entering < length)
                sum += samples[entering * stride];
        }
        for (int i = 0; i < length; ++i)
            samples[i * stride] = blurred[i];
    }
}

}  // namespace

int islandShadowMargin(double radius) {
    return radius > 0 ? static_cast<int>(std::ceil(1.5 * radius)) : 0;
}

QImage islandShadowImage(QSizeF shape, double cornerRadius, const QColor& colour, double radius) {
    if (shape.isEmpty())
        return {};
    const int margin = islandShadowMargin(radius);
    const int columns = static_cast<int>(std::ceil(shape.width())) + 2 * margin;
    const int rows = static_cast<int>(std::ceil(shape.height())) + 2 * margin;
    QImage mask(columns, rows, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing);
        const double corner =
            cornerRadius < 0 ? std::min(shape.width(), shape.height()) / 2 : cornerRadius;
        QPainterPath path;
        path.addRoundedRect(QRectF(QPointF(margin, margin), shape), corner, corner);
        painter.fillPath(path, Qt::black);
    }
    std::vector<float> alpha(static_cast<std::size_t>(columns * rows));
    for (int y = 0; y < rows; ++y) {
        const uchar* line = mask.constScanLine(y);
        float* const row = alpha.data() + static_cast<std::ptrdiff_t>(y) * columns;
        for (int x = 0; x < columns; ++x)
            row[x] = line[x] / 255.0f;
    }
    // Three box passes each way come close to a Gaussian of standard deviation radius / 2.
    const double sigma = radius / 2;
    if (sigma > 0) {
        const int box =
            std::max(1, static_cast<int>(std::lround(std::sqrt(4 * sigma * sigma + 1)))) | 1;
        for (int pass = 0; pass < 3; ++pass) {
            boxPass(alpha, columns, rows, box, true);
            boxPass(alpha, columns, rows, box, false);
        }
    }
    QImage image(columns, rows, QImage::Format_ARGB32_Premultiplied);
    const double opacity = colour.alphaF();
    const int red = colour.red();
    const int green = colour.green();
    const int blue = colour.blue();
    for (int y = 0; y < rows; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const float* const row = alpha.data() + static_cast<std::ptrdiff_t>(y) * columns;
        for (int x = 0; x < columns; ++x) {
            const double a = std::clamp(row[x], 0.0f, 1.0f) * opacity;
            line[x] = qPremultiply(qRgba(red, green, blue, static_cast<int>(std::lround(a * 255))));
        }
    }
    return image;
}

namespace {

// The pixels from each border of a shadow picture that hold its corner: the margin, the corner and
// the blur's reach (at most the margin) beyond it, and one more.
int islandShadowCut(double corner, double radius) {
    return 2 * islandShadowMargin(radius) + static_cast<int>(std::ceil(corner)) + 1;
}

}  // namespace

IslandShadowPicture islandShadowPicture(QSizeF shape, double cornerRadius, const QColor& colour,
                                        double radius) {
    const int margin = islandShadowMargin(radius);
    // A capsule's corner follows its size: it keeps a picture of its own.
    const int cut = cornerRadius >= 0 ? islandShadowCut(cornerRadius, radius) : 0;
    // The smallest shape whose picture has one middle row and column between its corners.
    const double smallest = 2.0 * (cut - margin) + 1;
    if (cut == 0 || shape.width() < smallest || shape.height() < smallest)
        return {islandShadowImage(shape, cornerRadius, colour, radius), 0};
    return {islandShadowImage({smallest, smallest}, cornerRadius, colour, radius), cut};
}

void drawIslandShadow(QPainter& painter, const QRectF& target, const IslandShadowPicture& picture) {
    if (picture.image.isNull())
        return;
    if (picture.cut == 0) {
        painter.drawImage(target, picture.image);
        return;
    }
    const double cut = picture.cut;
    const double width = picture.image.width();
    const double height = picture.image.height();
    // Each piece's start and length, in the picture and in the target, across and down.
    const double sourceX[] = {0, cut, width - cut};
    const double sourceWidth[] = {cut, width - 2 * cut, cut};
    const double targetX[] = {target.x(), target.x() + cut, target.right() - cut};
    const double targetWidth[] = {cut, target.width() - 2 * cut, cut};
    const double sourceY[] = {0, cut, height - cut};
    const double sourceHeight[] = {cut, height - 2 * cut, cut};
    const double targetY[] = {target.y(), target.y() + cut, target.bottom() - cut};
    const double targetHeight[] = {cut, target.height() - 2 * cut, cut};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.drawImage(
                QRectF(targetX[column], targetY[row], targetWidth[column], targetHeight[row]),
                picture.image,
                QRectF(sourceX[column], sourceY[row], sourceWidth[column], sourceHeight[row]));
        }
    }
}

IslandShadow::IslandShadow(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void IslandShadow::changed() {
    const int extra = 2 * margin();
    setImplicitSize(shape_.width() + extra, shape_.height() + extra);
    emit shadowChanged();
    update();
}

void IslandShadow::setShapeWidth(qreal width) {
    if (width == shape_.width())
        return;
    shape_.setWidth(width);
    changed();
}

void IslandShadow::setShapeHeight(qreal height) {
    if (height == shape_.height())
        return;
    shape_.setHeight(height);
    changed();
}

void IslandShadow::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_)
        return;
    cornerRadius_ = radius;
    picture_ = {};
    changed();
}

void IslandShadow::setRadius(qreal radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    picture_ = {};
    changed();
}

void IslandShadow::setColor(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    picture_ = {};
    changed();
}

void IslandShadow::paint(QPainter* painter) {
    // A picture in pieces serves every shape big enough for them; a whole one only its own.
    const bool stillFits =
        !picture_.image.isNull() && (picture_.cut > 0 ? std::min(shape_.width(), shape_.height()) >=
                                                            2.0 * (picture_.cut - margin()) + 1
                                                      : shape_ == pictureShape_);
    if (!stillFits) {
        picture_ = islandShadowPicture(shape_, cornerRadius_, colour_, radius_);
        pictureShape_ = shape_;
    }
    drawIslandShadow(*painter, QRectF(0, 0, width(), height()), picture_);
}

}  // namespace korvane

#include "moc_island_shadow.cpp"
