// A surface laid over the island's page that leaves holes where elements float over the page (the
// segmented bar, floating panel cards), so they show through. Lay it out with the page's origin and
// size. Without a layer it draws its content whole.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Item {
    id: surface

    // The island model's floating layer (`layer` is every item's own); null draws the content
    // unclipped.
    property IslandFloatingLayerObject floatingLayer: null
    default property alias content: body.data

    Item {
        id: body

        width: surface.width
        height: surface.height
    }

    IslandCutoutRegion {
        id: region

        floatingLayer: surface.floatingLayer
        width: surface.width
        height: surface.height
    }

    // The content drawn once per visible piece; while any piece is drawn the content itself is
    // hidden (it still takes the pointer).
    Repeater {
        model: region.pieces

        ShaderEffectSource {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            sourceItem: body
            sourceRect: modelData
            hideSource: true
        }
    }
}
