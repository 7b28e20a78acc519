#include "island/views/drag/island_drag_source_item.h"

#include <QCursor>
#include <QDrag>
#include <QJSEngine>
#include <QMetaMethod>
#include <QMimeData>
#include <QPixmap>
#include <QPointer>
#include <QQuickWindow>

namespace korvane {
namespace {

Qt::DropAction runQDrag(QObject* source, QMimeData* data, const IslandDragPicture& picture,
                        Qt::DropActions operations) {
    // On the heap: Qt deletes the drag later, and keeps it until then to answer the drop
    // target's requests for the data, which may come after exec() returns.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    if (!picture.image.isNull()) {
        drag->setPixmap(QPixmap::fromImage(picture.image));
        drag->setHotSpot(picture.hotSpot);
    }
    const Qt::DropAction preferred =
        operations.testFlag(Qt::CopyAction) ? Qt::CopyAction : Qt::IgnoreAction;
    return drag->exec(operations, preferred);
}

}  // namespace

IslandDragSourceItem::IslandDragSourceItem(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton);
    session_ = [this](QMimeData* data, const IslandDragPicture& picture,
                      Qt::DropActions operations) {
        return runQDrag(this, data, picture, operations);
    };
    refreshCallbacks();
}

void IslandDragSourceItem::setOffer(const QJSValue& offer) {
    offerScript_ = offer;
    offer_ = {};
    emit offerChanged();
}

void IslandDragSourceItem::setOfferFunction(OfferFunction offer) {
    offerScript_ = QJSValue();
    offer_ = std::move(offer);
    emit offerChanged();
}

void IslandDragSourceItem::setOperations(Qt::DropActions operations) {
    if (operations_ == operations)
        return;
    operations_ = operations;
    emit operationsChanged();
}

void IslandDragSourceItem::refreshCallbacks() {
    IslandDragCallbacks callbacks{
        [this] { emit clicked(); },
        [this](bool inside) { emit hoveredChanged(inside); },
        [this](bool down) { emit pressedChanged(down); },
        [this] { emit began(); },
        [this](bool performed) { emit ended(performed); },
        [this] { emit refused(); },
        {}};
    if (isSignalConnected(QMetaMethod::fromSignal(&IslandDragSourceItem::secondaryClicked)))
        callbacks.secondaryClick = [this] { emit secondaryClicked(); };
    press_.configure(std::move(callbacks));
}

IslandDragOffer IslandDragSourceItem::askOffer(QPointF point) {
    const QRectF bounds = boundingRect();
    if (offer_)
        return offer_(point, bounds);
    if (!offerScript_.isCallable())
        return IslandDragOffer::unavailable();
    QJSEngine* engine = qjsEngine(this);
    if (engine == nullptr)
        return IslandDragOffer::unavailable();
    const QJSValue answer =
        offerScript_.call({engine->toScriptValue(point), engine->toScriptValue(bounds)});
    const QVariant value = answer.toVariant();
    // Anything but an offer (an error, nothing returned) drags nothing.
    return value.metaType() == QMetaType::fromType<IslandDragOffer>()
               ? value.value<IslandDragOffer>()
               : IslandDragOffer::unavailable();
}

void IslandDragSourceItem::hoverEnterEvent(QHoverEvent*) { press_.pointerEntered(); }

void IslandDragSourceItem::hoverLeaveEvent(QHoverEvent*) { press_.pointerExited(); }

void IslandDragSourceItem::mousePressEvent(QMouseEvent* event) {
    refreshCallbacks();
    const Point at{event->position().x(), event->position().y()};
    if (event->button() == Qt::LeftButton) {
        press_.primaryDown(at, event->modifiers().testFlag(Qt::MetaModifier));
        event->accept();
    } else if (event->button() == Qt::RightButton) {
        event->setAccepted(press_.secondaryDown());
    } else {
        event->ignore();
    }
}

void IslandDragSourceItem::mouseMoveEvent(QMouseEvent* event) {
    const QPointF point = event->position();
    if (!press_.primaryDragged({point.x(), point.y()}))
        return;
    const IslandDragOffer offer = askOffer(point);
    if (press_.offerAnswered(offer.kind(), std::size_t(offer.draggingItems().size())))
        drag(offer.draggingItems(), point);
}

void IslandDragSourceItem::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        press_.primaryUp();
    else if (event->button() == Qt::RightButton)
        event->setAccepted(press_.secondaryUp());
}

void IslandDragSourceItem::drag(const QList<IslandDraggingItem>& items, QPointF pointer) {
    QPointer<IslandDragSourceItem> alive(this);
    const Qt::DropAction action =
        session_(islandDragMimeData(items), islandDragPicture(items, pointer), operations_);
    // The session runs its own event loop; the page may have dropped this layer meanwhile.
    if (!alive)
        return;
    ungrabMouse();
    bool inside = false;
    if (window() != nullptr)
        inside = contains(mapFromGlobal(QCursor::pos(window()->screen())));
    press_.sessionEnded(action != Qt::IgnoreAction, inside);
}

}  // namespace korvane

#include "moc_island_drag_source_item.cpp"
