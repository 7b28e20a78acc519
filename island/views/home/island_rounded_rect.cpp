#include "island/views/home/island_rounded_rect.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGNinePatchNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// How one axis of a shape is cut: the picture's pixels along it and the pixels at each end that
// stay whole, the rest (one pixel, or none) stretched to the shape's length.
struct Cut {
    int pixels = 0;
    int end = 0;

    bool operator==(const Cut&) const = default;
};

// A side of `length` points with corners of `radius`: one pixel of middle between two whole
// corners where the side is longer than both, else the whole side, halved (a round button of 28
// points is a picture of 28 pixels, 14 at each end and no middle).
Cut cutOf(qreal length, qreal radius, qreal ratio) {
    const int corner = std::max(1, static_cast<int>(std::ceil(radius * ratio)));
    // As many pixels as the shape covers (see pixelBounds).
    const int whole = static_cast<int>(std::ceil(length * ratio - 1e-3));
    if (whole > 2 * corner + 1)
        return {2 * corner + 1, corner};
    return {whole, whole / 2};
}

struct PictureKey {
    IslandRoundedLook look;
    Cut across;
    Cut down;

    bool operator==(const PictureKey&) const = default;
};

QImage drawPicture(const PictureKey& key) {
    const IslandRoundedLook& look = key.look;
    QImage picture(key.across.pixels, key.down.pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(look.ratio, look.ratio);
    const QRectF outer(0, 0, key.across.pixels / look.ratio, key.down.pixels / look.ratio);
    QPainterPath outline;
    outline.addRoundedRect(outer, look.radius, look.radius);
    if (look.edgeWidth <= 0) {
        painter.fillPath(outline, look.fill);
        return picture;
    }
    // The edge is a ring inside the outline and the fill lies inside the ring with its corners
    // smaller by the edge, neither over the other: a fill of 6 % white in an edge of 12 % reads
    // 6 % and 12 %, never 18 %.
    const qreal e = look.edgeWidth;
    QPainterPath inside;
    const qreal inner = std::max<qreal>(look.radius - e, 0);
    inside.addRoundedRect(outer.adjusted(e, e, -e, -e), inner, inner);
    painter.fillPath(outline.subtracted(inside), look.edge);
    painter.fillPath(inside, look.fill);
    return picture;
}

// The pictures drawn last, newest first: the shapes of a page that look alike share one, and a
// tile whose colours move under the pointer passes through a few and back.
QImage sharedPicture(const PictureKey& key) {
    static std::vector<std::pair<PictureKey, QImage>> kept;
    constexpr std::size_t kKept = 32;
    const auto found = std::find_if(kept.begin(), kept.end(),
                                    [&](const auto& entry) { return entry.first == key; });
    if (found != kept.end()) {
        std::rotate(kept.begin(), found, found + 1);
        return kept.front().second;
    }
    QImage picture = drawPicture(key);
    kept.insert(kept.begin(), {key, picture});
    if (kept.size() > kKept)
        kept.pop_back();
    return picture;
}

// Where the pieces go in the item, in points: over the pixels that a Rectangle of the item's
// frame covers. The software renderer draws a Rectangle as a picture of its size rounded up, at
// the pixel nearest its left edge, where nine pieces of the frame's own size would have their
// width rounded to the nearest: a tile 249.33 points wide at 10 covers the 250 pixels from 10 to
// 259 as a Rectangle, and at 10.7 those from 11 to 260.
QRectF pixelBounds(const QQuickItem& item, qreal ratio) {
    // Within a thousandth of a pixel a size is whole: 128.0000001 is 128 pixels.
    constexpr qreal kSlack = 1e-3;
    const QPointF at = item.mapToScene(QPointF(0, 0)) * ratio;
    const qreal across = std::max<qreal>(std::ceil(item.width() * ratio - kSlack), 1);
    const qreal down = std::max<qreal>(std::ceil(item.height() * ratio - kSlack), 1);
    return QRectF((std::round(at.x()) - at.x()) / ratio, (std::round(at.y()) - at.y()) / ratio,
                  across / ratio, down / ratio);
}

// The nine pieces, handed a texture of the picture again only when the picture changes. A nine
// piece node owns the texture it is handed (the software renderer's keeps a pixmap of it and
// drops the texture at once).
class PiecesNode final : public QSGNode {
public:
    QSGNinePatchNode* pieces = nullptr;
    qint64 pictureKey = 0;
};

}  // namespace

IslandRoundedRect::IslandRoundedRect(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

void IslandRoundedRect::setRadius(qreal radius) {
    if (radius == look_.radius)
        return;
    look_.radius = radius;
    changeLook();
}

void IslandRoundedRect::setColor(const QColor& colour) {
    if (colour == look_.fill)
        return;
    look_.fill = colour;
    changeLook();
}

void IslandRoundedRect::setEdgeColor(const QColor& colour) {
    if (colour == look_.edge)
        return;
    look_.edge = colour;
    changeLook();
}

void IslandRoundedRect::setEdgeWidth(qreal width) {
    if (width == look_.edgeWidth)
        return;
    look_.edgeWidth = width;
    changeLook();
}

void IslandRoundedRect::setWhole(bool whole) {
    if (whole == whole_)
        return;
    whole_ = whole;
    changeLook();
}

void IslandRoundedRect::changeLook() {
    update();
    emit lookChanged();
}

void IslandRoundedRect::geometryChange(const QRectF& next, const QRectF& last) {
    QQuickItem::geometryChange(next, last);
    // A move alone can change the pixels it covers by one (see pixelBounds).
    if (next != last)
        update();
}

QSGNode* IslandRoundedRect::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<PiecesNode*>(old);
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 0;
    if (width() <= 0 || height() <= 0 || ratio <= 0 || look_.radius < 0) {
        delete node;
        return nullptr;
    }
    PictureKey key{look_, {}, {}};
    key.look.ratio = ratio;
    key.look.radius = std::min({look_.radius, width() / 2, height() / 2});
    // A whole picture is cut as a shape no larger than its corners is.
    const qreal corners = whole_ ? std::max(width(), height()) : key.look.radius;
    key.across = cutOf(width(), corners, ratio);
    key.down = cutOf(height(), corners, ratio);
    if (key.across.pixels <= 0 || key.down.pixels <= 0) {
        delete node;
        return nullptr;
    }
    const QImage picture = sharedPicture(key);
    if (!node) {
        node = new PiecesNode;
        node->pieces = window()->createNinePatchNode();
        node->appendChildNode(node->pieces);
    }
    if (node->pictureKey != picture.cacheKey()) {
        node->pictureKey = picture.cacheKey();
        node->pieces->setTexture(window()->createTextureFromImage(picture));
    }
    const qreal across = key.across.end / ratio;
    const qreal down = key.down.end / ratio;
    node->pieces->setDevicePixelRatio(ratio);
    node->pieces->setPadding(across, down, across, down);
    node->pieces->setBounds(pixelBounds(*this, ratio));
    node->pieces->update();
    return node;
}

}  // namespace korvane

#include "moc_island_rounded_rect.cpp"
