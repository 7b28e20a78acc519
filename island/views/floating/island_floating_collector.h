#pragma once

// IslandFloatingCollector: the island root view's collection of floating values. It reads the
// IslandFloatingPage and IslandFloatingOutline markers among the descendants of the item it sits
// in (its parent), in view order, resolves their bounds in its own space and hands the measure to
// `floatingLayer` when it is first shown and whenever the measure changes. It measures before every
// frame (layout moves items without telling their descendants) and answers only changes, so a
// still island costs a look at each marker's place per drawn frame (the markers are listed as
// they are made, so no walk of the island's items) and no layer work. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QPointer>
#include <QQuickItem>
#include <optional>

#include "island/presentation/outline/island_floating_layer.h"
#include "island/views/floating/island_floating_layer_object.h"

namespace korvane {

class IslandFloatingCollector : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // `layer` is every item's own: the layer to feed is `floatingLayer`.
    Q_PROPERTY(korvane::IslandFloatingLayerObject* floatingLayer READ floatingLayer WRITE
                   setFloatingLayer NOTIFY floatingLayerChanged)

public:
    explicit IslandFloatingCollector(QQuickItem* parent = nullptr);

    IslandFloatingLayerObject* floatingLayer() const { return layer_; }
    void setFloatingLayer(IslandFloatingLayerObject* layer);

    // The values of the markers under the parent item, in view order.
    std::vector<IslandFloating> collect() const;
    // Measures now and hands a changed measure to the layer.
    void measure();

signals:
    void floatingLayerChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void updatePolish() override;

private:
    QPointer<IslandFloatingLayerObject> layer_;
    std::optional<IslandFloatingMeasure> last_;
    QMetaObject::Connection frames_;
};

}  // namespace korvane
