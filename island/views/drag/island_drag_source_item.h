#pragma once

// IslandDragSource (QML): a transparent layer over a card or row of an island page that reports
// hover, presses, clicks and secondary clicks to its host and lets the user drag the card's items
// out to other applications. It asks `offer` (a function of the pointer's point and the layer's
// bounds, both in its own coordinates, returning an IslandDragOffer) only when a press has moved
// more than 4 points; items start a drag (a pile for two or more) with the `operations` drop
// targets may take. Right clicks and Super-clicks go to onSecondaryClicked when the host handles
// it, else they take their ordinary course (a right click passes to what lies below). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QJSValue>
#include <QQuickItem>
#include <functional>

#include "island/actions/drag/island_drag_press.h"
#include "island/views/drag/island_drag_offer.h"

namespace korvane {

class IslandDragSourceItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(IslandDragSource)
    Q_PROPERTY(QJSValue offer READ offer WRITE setOffer NOTIFY offerChanged)
    Q_PROPERTY(Qt::DropActions operations READ operations WRITE setOperations NOTIFY
                   operationsChanged)

public:
    using OfferFunction = std::function<IslandDragOffer(QPointF point, QRectF bounds)>;
    // Runs a drag with the data and picture, offering `operations`; answers the action the drop
    // took (Qt::IgnoreAction when refused or cancelled). QDrag's by default.
    using DragSession = std::function<Qt::DropAction(QMimeData* data, const IslandDragPicture&,
                                                     Qt::DropActions operations)>;

    explicit IslandDragSourceItem(QQuickItem* parent = nullptr);

    QJSValue offer() const { return offerScript_; }
    void setOffer(const QJSValue& offer);
    // The offer as a C++ function (for hosts built in C++).
    void setOfferFunction(OfferFunction offer);
    Qt::DropActions operations() const { return operations_; }
    void setOperations(Qt::DropActions operations);

    const IslandDragPress& press() const { return press_; }
    void setDragSessionForTest(DragSession session) { session_ = std::move(session); }

signals:
    void offerChanged();
    void operationsChanged();
    void hoveredChanged(bool inside);
    void pressedChanged(bool down);
    void clicked();
    void began();
    void ended(bool performed);
    void refused();
    void secondaryClicked();

protected:
    void hoverEnterEvent(QHoverEvent* event) override;
    void hoverLeaveEvent(QHoverEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The host's handlers as callbacks; a secondary click only while the host handles it.
    void refreshCallbacks();
    IslandDragOffer askOffer(QPointF point);
    void drag(const QList<IslandDraggingItem>& items, QPointF pointer);

    IslandDragPress press_;
    QJSValue offerScript_;
    OfferFunction offer_;
    Qt::DropActions operations_ = Qt::CopyAction;
    DragSession session_;
};

}  // namespace korvane
