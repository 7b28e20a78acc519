#pragma once

// IslandColorCardPlacer: IslandColorCardPlacement for QML, as a map of x, y, pointsUp, pointerX
// and showsPointer. One instance per engine; no state. Main thread.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QVariantMap>

#include "island/views/colors/island_color_card_placement.h"

namespace korvane {

class IslandColorCardPlacer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QVariantMap place(double width, double height, double buttonX, double buttonY,
                                  double buttonWidth, double buttonHeight, bool islandAtTop) const {
        const IslandColorCardPlacement card = IslandColorCardPlacement::place(
            width, height, Rect{buttonX, buttonY, buttonWidth, buttonHeight}, islandAtTop);
        return {{"x", card.x},
                {"y", card.y},
                {"pointsUp", card.pointsUp},
                {"pointerX", card.pointerX},
                {"showsPointer", card.showsPointer}};
    }
};

}  // namespace korvane
