#pragma once

// What the island's drag source drags out: an offer of items (each a file or a picture, with the
// image shown under the pointer and its frame), "pending" or "unavailable", and the drag data and
// picture built from the items. Island pages build offers in their view models when the drag
// source asks (island_drag_source_item.h). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QUrl>
#include <functional>
#include <optional>

#include "island/actions/drag/island_drag_press.h"

class QMimeData;

namespace korvane {

// One dragged thing. A file travels as its URL (text/uri-list); a picture without a file as PNG;
// anything else as the MIME representations it carries (a clip's text, link or colour).
struct IslandDraggingItem {
    QUrl file;
    QImage picture;
    // What the drag shows, drawn in `frame` (the source view's coordinates).
    QImage image;
    QRectF frame;
    // MIME type and bytes, offered as they are unless an earlier item offers that type.
    QList<QPair<QString, QByteArray>> data{};
};

class IslandDragOffer {
    Q_GADGET
    QML_ANONYMOUS

public:
    // The offer of a new drag source that nobody configured: nothing can be dragged.
    IslandDragOffer() = default;

    static IslandDragOffer items(QList<IslandDraggingItem> items);
    static IslandDragOffer pending();
    static IslandDragOffer unavailable();

    // An item for `file` (or, when it is empty, for `picture`) showing `image` fitted to `fit`
    // and centred on `at`.
    static IslandDraggingItem draggingItem(const QUrl& file, const QImage& picture,
                                           const QImage& image, QSizeF fit, QPointF at);
    // The desktop's icon for a file's type (a plain sheet without an icon theme).
    static QImage iconForFile(const QUrl& file);
    // The offer for dragging one file: unavailable when `url` yields none, else one item showing
    // `icon` (or the desktop's icon for the file's type) fitted to `fit` (160 x 120 unless given)
    // and centred on `at`.
    static IslandDragOffer fileOffer(const std::function<std::optional<QUrl>()>& url,
                                     const QImage& icon, QPointF at,
                                     QSizeF fit = QSizeF(160, 120));

    IslandDragOfferKind kind() const { return kind_; }
    const QList<IslandDraggingItem>& draggingItems() const { return items_; }

private:
    IslandDragOfferKind kind_ = IslandDragOfferKind::unavailable;
    QList<IslandDraggingItem> items_;
};

// The drag data of `items`: every file's URL as one URI list, the first picture without a file as
// PNG (and Qt's image data), and the items' other representations.
QMimeData* islandDragMimeData(const QList<IslandDraggingItem>& items);

// What the drag shows, and where in it the pointer holds it: one item's image in its frame, or for
// two or more a pile, each item drawn a little below and right of the one above it.
struct IslandDragPicture {
    QImage image;
    QPoint hotSpot;
};
IslandDragPicture islandDragPicture(const QList<IslandDraggingItem>& items, QPointF pointer);

}  // namespace korvane
