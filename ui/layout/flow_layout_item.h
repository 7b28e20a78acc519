#pragma once

// FlowLayoutItem: what the wrapping layouts share. It lays its children out again (polish) when
// one is added, removed, shown, hidden or changes its implicit size, and when its own width
// changes; the layout itself, in updatePolish, reads the children that take a place and sets
// their frames. Main thread.

#include <QQuickItem>
#include <vector>

#include "ui/layout/island_flow_rows.h"

namespace korvane {

class FlowLayoutItem : public QQuickItem {
    Q_OBJECT

public:
    explicit FlowLayoutItem(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

protected:
    // The visible children that take a place (repeaters only make children), with their
    // implicit sizes, each read once.
    struct Children {
        std::vector<QQuickItem*> items;
        std::vector<IslandFlowSize> sizes;
    };
    Children placedChildren() const;
    // Gives `children` their frames from `placements`, one for each, in order.
    static void place(const std::vector<QQuickItem*>& children,
                      const std::vector<IslandFlowPlacement>& placements);

    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void componentComplete() override;

private:
    void watch(QQuickItem* child);
};

}  // namespace korvane
