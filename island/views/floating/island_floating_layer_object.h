#pragma once

// IslandFloatingLayerObject: the island's floating layer as QML sees it. The root view's
// collector hands it measures; surfaces laid over the page read its cut-outs (through
// IslandCutoutRegion) and redraw when they change. Does not own the layer unless made with
// owning(). Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <memory>

#include "core/observable.h"

namespace korvane {

class Executor;
class IslandFloatingLayer;
struct IslandCutoutPath;
struct IslandFloatingMeasure;

class IslandFloatingLayerObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed out by the island's model")

public:
    explicit IslandFloatingLayerObject(IslandFloatingLayer& layer, QObject* parent = nullptr);
    // A layer of its own over `mainQueue`, for views shown without the island.
    static std::unique_ptr<IslandFloatingLayerObject> owning(Executor& mainQueue);
    ~IslandFloatingLayerObject() override;

    const IslandCutoutPath& cutouts() const;
    void update(const IslandFloatingMeasure& measure);

signals:
    void cutoutsChanged();

private:
    std::unique_ptr<IslandFloatingLayer> ownLayer_;
    IslandFloatingLayer& layer_;
    Subscription watch_;

    IslandFloatingLayerObject(std::unique_ptr<IslandFloatingLayer> layer);
};

}  // namespace korvane
