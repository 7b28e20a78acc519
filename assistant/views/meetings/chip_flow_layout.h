#pragma once

// ChipFlowLayout: the attendee field's wrapping layout. Like IslandFlowLayout it places its
// visible child items left to right at their implicit sizes and wraps them onto further rows,
// `spacing` apart both ways, with the same row builder (ui/layout/island_flow_rows.h); no child is
// wider than the layout. With stretchesLastChild, the last child (the field's input) counts as
// lastChildMinWidth wide when rows are built, whatever its own width, and is then widened to the
// rest of its row. Children sit centred in their row. Its implicit width puts every child on one
// row; its implicit height is what its rows need at its width. Repeaters among the children are
// skipped. After animateNextLayout() (called as the list of chips changes) the next layout moves
// each child from where it stands to its new frame over moveDuration along moveEasing, and fades
// in the children it places for the first time; every other layout (a change of width) places
// them at once, and one that comes during the motion sends a moving child on to its new frame.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include <QEasingCurve>
#include <QPointer>
#include <map>
#include <set>

#include "ui/layout/flow_layout_item.h"

class QVariantAnimation;

namespace korvane {

// The base is named in full: QML's type tools find it by that name.
class ChipFlowLayout : public korvane::FlowLayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(bool stretchesLastChild READ stretchesLastChild WRITE setStretchesLastChild NOTIFY
                   layoutChanged)
    Q_PROPERTY(qreal lastChildMinWidth READ lastChildMinWidth WRITE setLastChildMinWidth NOTIFY
                   layoutChanged)
    // The motion of a layout after animateNextLayout(), in milliseconds; 0 places at once.
    Q_PROPERTY(int moveDuration MEMBER moveDuration_ NOTIFY layoutChanged)
    Q_PROPERTY(QEasingCurve moveEasing MEMBER moveEasing_ NOTIFY layoutChanged)

public:
    explicit ChipFlowLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);
    bool stretchesLastChild() const { return stretchesLastChild_; }
    void setStretchesLastChild(bool stretches);
    qreal lastChildMinWidth() const { return lastChildMinWidth_; }
    void setLastChildMinWidth(qreal width);
    // The next layout moves the children to their new frames.
    Q_INVOKABLE void animateNextLayout();
    // Lays the children out now, as the next polish would.
    void polishForTest() { updatePolish(); }

signals:
    void layoutChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void changed();
    // Gives `child` the frame `to`, moving it there when `moves`, else at once (a child on its way
    // goes on to `to`).
    void moveTo(QQuickItem* child, const QRectF& to, bool moves);

    qreal spacing_ = 0;
    bool stretchesLastChild_ = false;
    qreal lastChildMinWidth_ = 0;
    int moveDuration_ = 0;
    QEasingCurve moveEasing_;
    bool animatesNextLayout_ = false;
    // The children laid out once, and the motions of those on their way.
    std::set<const QQuickItem*> placed_;
    std::map<const QQuickItem*, QPointer<QVariantAnimation>> moving_;
};

// The layout's base as QML's tools read it: an item whose children are its default property.
struct ChipFlowLayoutBase {
    Q_GADGET
    QML_FOREIGN(korvane::FlowLayoutItem)
    QML_ANONYMOUS
};

}  // namespace korvane
