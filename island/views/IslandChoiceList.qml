// A list of choice rows (IslandChoiceRow), stacked 1 point apart inside 4 points of padding; it
// scrolls once it is taller than `maxHeight`.
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Flickable {
    id: list

    property real maxHeight: 240
    default property alias content: column.data

    implicitHeight: Math.min(column.implicitHeight, maxHeight)
    contentHeight: column.implicitHeight
    contentWidth: width
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        policy: list.contentHeight > list.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
    }

    Column {
        id: column

        width: list.width
        padding: Theme.islandChoiceListInset
        spacing: Theme.islandChoiceListGap
    }
}
