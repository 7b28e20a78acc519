// A list of choice rows (IslandChoiceRow) on white at 5%, stacked 1 point apart inside 4 points of
// padding: exactly as tall as its rows up to `maxHeight`, then `maxHeight` high and scrolling,
// never with a scroll bar. Its width comes from its container.
import QtQuick
import Korvane.Ui

Rectangle {
    id: list

    property real maxHeight: 240
    default property alias content: column.data

    implicitHeight: Math.min(column.implicitHeight, maxHeight)
    radius: IslandControlsTheme.choiceListRadius
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.05)

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight
        clip: true
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            width: list.width
            padding: IslandControlsTheme.choiceListInset
            spacing: ThemeMetrics.islandChoiceListGap
        }
    }
}
