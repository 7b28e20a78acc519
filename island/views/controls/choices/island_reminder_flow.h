#pragma once

// IslandReminderFlow: the Reminders page's wrapping layout of quick-time chips. Like
// IslandFlowLayout it places its visible child items left to right at their implicit sizes and
// wraps them onto further rows, `spacing` apart both ways, rows left-aligned and children hanging
// from their row's top (ui/layout/island_flow_rows.h breaks the lines). It is measured by what its
// rows take at `offeredWidth`, the width its container offers: its implicit width is its widest
// row there (a chip wider than the offer counts whole), its implicit height the rows' height, and
// with no children it is 0 x 0. A negative offer (the default) is none: every child on one row.
// It places its children at its own width. Repeaters among the children are skipped. Main thread.

#include <QtQml/qqmlregistration.h>

#include "ui/layout/flow_layout_item.h"

namespace korvane {

// The base is named in full: QML's type tools find it by that name (island_flow_layout.h
// registers it with this module).
class IslandReminderFlow : public korvane::FlowLayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY layoutChanged)
    Q_PROPERTY(qreal offeredWidth READ offeredWidth WRITE setOfferedWidth NOTIFY layoutChanged)

public:
    explicit IslandReminderFlow(QQuickItem* parent = nullptr);

    qreal spacing() const { return spacing_; }
    void setSpacing(qreal spacing);
    qreal offeredWidth() const { return offeredWidth_; }
    void setOfferedWidth(qreal width);
    // Lays the children out now, as the next polish would.
    void polishForTest() { updatePolish(); }

signals:
    void layoutChanged();

protected:
    void updatePolish() override;

private:
    void changed();

    qreal spacing_ = 0;
    qreal offeredWidth_ = -1;
};

}  // namespace korvane
