#include "ui/pictures/soft_shadow.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

#include "ui/pictures/box_blur.h"

namespace korvane {

int softShadowMargin(double radius) {
    return radius > 0 ? static_cast<int>(std::ceil(1.5 * radius)) : 0;
}

QImage softShadowImage(QSizeF shape, double cornerRadius, const QColor& colour, double radius) {
    if (shape.isEmpty())
        return {};
    const int margin = softShadowMargin(radius);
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
    // A Gaussian of standard deviation radius / 2.
    boxBlur(alpha, columns, rows, radius / 2, BlurEdges::clear);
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
int softShadowCut(int corner, double radius) {
    return 2 * softShadowMargin(radius) + corner + 1;
}

// The pictures last made, by the shape they were blurred for (in whole pixels), corner, blur and
// colour: a shadow whose shape and corner move as the island opens passes through the same ones
// at every open.
class ShadowPictures {
public:
    static ShadowPictures& shared() {
        static ShadowPictures pictures;
        return pictures;
    }

    QImage pictureFor(QSize shape, int corner, double radius, const QColor& colour) {
        const Key key{shape.width(), shape.height(), corner, radius, colour.rgba()};
        const std::lock_guard lock(mutex_);
        for (auto kept = kept_.begin(); kept != kept_.end(); ++kept) {
            if (kept->first == key) {
                // The newest at the front: the oldest is dropped first.
                std::rotate(kept_.begin(), kept, std::next(kept));
                return kept_.front().second;
            }
        }
        QImage image = softShadowImage(QSizeF(shape), corner, colour, radius);
        kept_.insert(kept_.begin(), {key, image});
        if (kept_.size() > kKept)
            kept_.pop_back();
        return image;
    }

private:
    struct Key {
        int width;
        int height;
        int corner;  // negative: a capsule
        double radius;
        QRgb colour;
        bool operator==(const Key&) const = default;
    };
    // The island's open passes through some thirty (its short side grows before the pieces
    // serve it); a few cards' and notices' beside them.
    static constexpr std::size_t kKept = 64;

    std::mutex mutex_;
    std::vector<std::pair<Key, QImage>> kept_;
};

}  // namespace

SoftShadowPicture softShadowPicture(QSizeF shape, double cornerRadius, const QColor& colour,
                                    double radius) {
    if (shape.isEmpty())
        return {};
    // The picture is blurred for the shape in whole pixels and stretched by the fraction.
    const QSize whole(std::max(1, static_cast<int>(std::lround(shape.width()))),
                      std::max(1, static_cast<int>(std::lround(shape.height()))));
    const bool capsule = cornerRadius < 0;
    const int corner = static_cast<int>(
        std::lround(capsule ? std::min(whole.width(), whole.height()) / 2.0 : cornerRadius));
    const int margin = softShadowMargin(radius);
    const int cut = softShadowCut(corner, radius);
    // The smallest side with one middle row or column between its corners: a longer side is cut
    // into pieces; a shorter one keeps its picture whole.
    const int smallest = 2 * (cut - margin) + 1;
    const bool acrossInPieces = whole.width() >= smallest;
    const bool downInPieces = whole.height() >= smallest;
    const QSize blurred(acrossInPieces ? smallest : whole.width(),
                        downInPieces ? smallest : whole.height());
    return {ShadowPictures::shared().pictureFor(blurred, capsule ? -1 : corner, radius, colour),
            acrossInPieces ? cut : 0, downInPieces ? cut : 0};
}

std::vector<std::pair<QRectF, QRectF>> softShadowPieces(const QRectF& target,
                                                        const SoftShadowPicture& picture,
                                                        bool centre) {
    if (picture.image.isNull())
        return {};
    // The start and length of each piece along one side, in the target and in the picture: three
    // pieces where the side is cut, else the whole side.
    struct Span {
        double at, length, from, fromLength;
    };
    const auto spans = [](double start, double length, double pictureLength, int cut) {
        if (cut == 0)
            return std::vector<Span>{{start, length, 0, pictureLength}};
        return std::vector<Span>{
            {start, double(cut), 0, double(cut)},
            {start + cut, length - 2 * cut, double(cut), pictureLength - 2 * cut},
            {start + length - cut, double(cut), pictureLength - cut, double(cut)}};
    };
    const auto across = spans(target.x(), target.width(), picture.image.width(), picture.cutAcross);
    const auto down = spans(target.y(), target.height(), picture.image.height(), picture.cutDown);
    std::vector<std::pair<QRectF, QRectF>> pieces;
    const bool leaveOutCentre = !centre && across.size() == 3 && down.size() == 3;
    for (std::size_t r = 0; r < down.size(); ++r) {
        const Span& row = down[r];
        for (std::size_t c = 0; c < across.size(); ++c) {
            const Span& column = across[c];
            if (leaveOutCentre && r == 1 && c == 1)
                continue;
            pieces.emplace_back(QRectF(column.at, row.at, column.length, row.length),
                                QRectF(column.from, row.from, column.fromLength, row.fromLength));
        }
    }
    return pieces;
}

void drawSoftShadow(QPainter& painter, const QRectF& target, const SoftShadowPicture& picture) {
    for (const auto& [to, from] : softShadowPieces(target, picture))
        painter.drawImage(to, picture.image, from);
}

namespace {

// The shadow in the scene graph: its picture's texture and one image node per piece.
class ShadowNode final : public QSGNode {
public:
    ~ShadowNode() override {
        // The pieces draw with the texture: they go first.
        while (QSGNode* piece = firstChild()) {
            removeChildNode(piece);
            delete piece;
        }
    }

    std::unique_ptr<QSGTexture> texture;
    qint64 imageKey = 0;
};

}  // namespace

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void SoftShadow::changed() {
    const int extra = 2 * margin();
    setImplicitSize(shape_.width() + extra, shape_.height() + extra);
    emit shadowChanged();
    update();
}

void SoftShadow::setShapeWidth(qreal width) {
    if (width == shape_.width())
        return;
    shape_.setWidth(width);
    changed();
}

void SoftShadow::setShapeHeight(qreal height) {
    if (height == shape_.height())
        return;
    shape_.setHeight(height);
    changed();
}

void SoftShadow::setCornerRadius(qreal radius) {
    if (radius == cornerRadius_)
        return;
    cornerRadius_ = radius;
    changed();
}

void SoftShadow::setRadius(qreal radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    changed();
}

void SoftShadow::setHollow(bool hollow) {
    if (hollow == hollow_)
        return;
    hollow_ = hollow;
    emit shadowChanged();
    update();
}

void SoftShadow::setColor(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    changed();
}

const SoftShadowPicture& SoftShadow::currentPicture() {
    // Shapes that differ by less than a pixel, and corners of the same whole pixels, share one.
    picture_ = softShadowPicture(shape_, cornerRadius_, colour_, radius_);
    return picture_;
}

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<ShadowNode*>(old);
    const SoftShadowPicture& picture = currentPicture();
    const auto pieces = softShadowPieces(QRectF(0, 0, width(), height()), picture, !hollow_);
    if (pieces.empty() || width() <= 0 || height() <= 0 || !window()) {
        delete node;
        return nullptr;
    }
    if (!node)
        node = new ShadowNode;
    if (!node->texture || node->imageKey != picture.image.cacheKey()) {
        node->texture.reset(window()->createTextureFromImage(picture.image));
        node->imageKey = picture.image.cacheKey();
        for (QSGNode* piece = node->firstChild(); piece; piece = piece->nextSibling())
            static_cast<QSGImageNode*>(piece)->setTexture(node->texture.get());
    }
    while (node->childCount() > static_cast<int>(pieces.size())) {
        QSGNode* piece = node->lastChild();
        node->removeChildNode(piece);
        delete piece;
    }
    while (node->childCount() < static_cast<int>(pieces.size())) {
        QSGImageNode* piece = window()->createImageNode();
        piece->setOwnsTexture(false);
        piece->setFiltering(QSGTexture::Nearest);
        piece->setTexture(node->texture.get());
        node->appendChildNode(piece);
    }
    QSGNode* piece = node->firstChild();
    for (const auto& [to, from] : pieces) {
        auto* image = static_cast<QSGImageNode*>(piece);
        image->setRect(to);
        image->setSourceRect(from);
        piece = piece->nextSibling();
    }
    return node;
}

}  // namespace korvane

#include "moc_soft_shadow.cpp"
