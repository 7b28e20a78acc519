#pragma once

// IslandFlowLayout: the island's wrapping layout. It places its visible child items left to right
// at their implicit (ideal) sizes and wraps them onto further rows, `spacing` apart both ways, when
// the next child would pass its width (ui/layout/island_flow_rows.h breaks the lines). Rows
// are left-aligned and children hang from their row's top; no child is ever squeezed. Its
// implicit width puts every child on one row; its implicit height is what its rows need at its
// width. Each pass reads every child's size once. Repeaters among the children are skipped.
// Main thread.

#include <QtQml/qqmlregistration.h>

#include "ui/layout/flow_layout_item.h"

namespace korvane {

// The base is named in full: QML's type tools find it by that name.
class IslandFlowLayout : public korvane::FlowLayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)

public:
    explicit IslandFlowLayout(QQuickItem* parent = nullptr);

    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);

signals:
    void spacingChanged();

protected:
    void updatePolish() override;

private:
    qreal spacing_ = 0;
};

// The flow's base as QML's tools read it: an item whose children are its default property.
struct IslandFlowLayoutBase {
    Q_GADGET
    QML_FOREIGN(korvane::FlowLayoutItem)
    QML_ANONYMOUS
};

}  // namespace korvane
