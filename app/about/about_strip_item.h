#pragma once

// AboutStrip (QML): a container that places its children with AboutStripLayout: rows that wrap
// at the item's width and are evened out, each starting at the leading edge, items centred
// vertically in their row. Children are measured by their implicit size; children that are
// hidden or have no size (such as a Repeater) take no place. Its implicit width is one row of all
// children; its implicit height is what the children need at its current width. Main thread.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include "app/about/about_strip_layout.h"

namespace korvane::app {

class AboutStripItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutStrip)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged)
    Q_PROPERTY(qreal lineSpacing READ lineSpacing WRITE setLineSpacing NOTIFY lineSpacingChanged)

public:
    explicit AboutStripItem(QQuickItem* parent = nullptr);

    qreal spacing() const { return layout_.spacing; }
    void setSpacing(qreal spacing);
    qreal lineSpacing() const { return layout_.lineSpacing; }
    void setLineSpacing(qreal lineSpacing);

Q_SIGNALS:
    void spacingChanged();
    void lineSpacingChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    QList<QQuickItem*> placedChildren() const;

    AboutStripLayout layout_;
};

}  // namespace korvane::app
