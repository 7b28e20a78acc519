#include "island/views/drag/island_drag_offer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QIcon>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPainter>

namespace korvane {
namespace {

// How far each item of a pile lies below and right of the one above it.
constexpr qreal kPileStep = 6;
constexpr int kMostPiledItems = 4;

// The desktop's icon for a file's type, from the icon theme (a generic document without one).
QImage fileIcon(const QUrl& url) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QFileInfo(url.toLocalFile()));
    QIcon icon = QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName()));
    if (icon.isNull())
        icon = QIcon::fromTheme(QStringLiteral("text-x-generic"));
    QImage image = icon.pixmap(QSize(128, 128)).toImage();
    if (image.isNull()) {
        // No icon theme at all: a plain sheet so the drag still shows something.
        image = QImage(96, 128, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
    }
    return image;
}

}  // namespace

IslandDragOffer IslandDragOffer::items(QList<IslandDraggingItem> items) {
    IslandDragOffer offer;
    offer.kind_ = IslandDragOfferKind::items;
    offer.items_ = std::move(items);
    return offer;
}

IslandDragOffer IslandDragOffer::pending() {
    IslandDragOffer offer;
    offer.kind_ = IslandDragOfferKind::pending;
    return offer;
}

IslandDragOffer IslandDragOffer::unavailable() { return {}; }

IslandDraggingItem IslandDragOffer::draggingItem(const QUrl& file, const QImage& picture,
                                                 const QImage& image, QSizeF fit, QPointF at) {
    const Rect frame = islandDragFrame({qreal(image.width()), qreal(image.height())},
                                       {fit.width(), fit.height()}, {at.x(), at.y()});
    return {file, picture, image, QRectF(frame.x, frame.y, frame.width, frame.height), {}};
}

QImage IslandDragOffer::iconForFile(const QUrl& file) {
    return fileIcon(file);
}

IslandDragOffer IslandDragOffer::fileOffer(const std::function<std::optional<QUrl>()>& url,
                                           const QImage& icon, QPointF at, QSizeF fit) {
    const auto file = url ? url() : std::nullopt;
    if (!file)
        return unavailable();
    const QImage picture = icon.isNull() ? fileIcon(*file) : icon;
    return items({draggingItem(*file, {}, picture, fit, at)});
}

QMimeData* islandDragMimeData(const QList<IslandDraggingItem>& items) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    const IslandDraggingItem* picture = nullptr;
    for (const auto& item : items) {
        if (!item.file.isEmpty())
            urls.append(item.file);
        else if (picture == nullptr && !item.picture.isNull())
            picture = &item;
    }
    if (!urls.isEmpty())
        data->setUrls(urls);
    if (picture != nullptr) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture->picture.save(&buffer, "PNG");
        data->setData(QStringLiteral("image/png"), png);
        data->setImageData(picture->picture);
    }
    for (const auto& item : items)
        for (const auto& [type, bytes] : item.data)
            if (!data->hasFormat(type))
                data->setData(type, bytes);
    return data;
}

IslandDragPicture islandDragPicture(const QList<IslandDraggingItem>& items, QPointF pointer) {
    if (items.isEmpty())
        return {};
    const int piled = std::min<int>(items.size(), kMostPiledItems);
    const qreal step = piled > 1 ? kPileStep : 0;
    // The pile's bounds: every item's frame moved by its step.
    QRectF bounds;
    for (int index = 0; index < piled; ++index)
        bounds |= items[index].frame.translated(index * step, index * step);
    if (bounds.isEmpty())
        return {};
    QImage image(bounds.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The first item on top.
    for (int index = piled - 1; index >= 0; --index) {
        const QRectF frame =
            items[index].frame.translated(index * step - bounds.x(), index * step - bounds.y());
        painter.drawImage(frame, items[index].image);
    }
    painter.end();
    return {image, (pointer - bounds.topLeft()).toPoint()};
}

}  // namespace korvane

#include "moc_island_drag_offer.cpp"
