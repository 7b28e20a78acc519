// The shadow of a download's bar laid over the foot of its picture, so that the bar stands out
// from the picture: the bar's capsule in black at 60 %, blurred by 2, with no offset. Declare it
// before the bar, in the same parent, so that the bar is drawn over it; it shows with the bar.
import QtQuick
import Korvane.Island
import Korvane.Ui

SoftShadow {
    required property Item bar

    x: bar.x - margin
    y: bar.y - margin
    visible: bar.visible
    shapeWidth: bar.width
    shapeHeight: bar.height
    cornerRadius: -1
    radius: IslandDownloadsTheme.barShadowRadius
    color: IslandDownloadsTheme.barShadow
}
