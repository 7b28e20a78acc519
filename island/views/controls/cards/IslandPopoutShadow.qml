// The shadow the island's pop-out cards and menus cast: black at 50 %, blurred by 12 and 6 points
// down, under the rounded `shape` it is handed. Declare it before the shape, in the same parent,
// so that the shape is drawn over it.
import QtQuick
import Korvane.Island
import Korvane.Ui

SoftShadow {
    required property Rectangle shape

    x: shape.x - margin
    y: shape.y - margin + IslandControlsTheme.popoutShadowY
    shapeWidth: shape.width
    shapeHeight: shape.height
    cornerRadius: shape.radius
    radius: IslandControlsTheme.popoutShadowRadius
    color: ThemeColours.assistantPickerShadow
}
