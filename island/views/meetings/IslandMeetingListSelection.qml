// The faint rounded fill under the chosen row of the Meetings page's day list. It slides to a
// newly chosen row with a click's spring and fades when the choice comes or goes; `index` is the
// chosen row's place in the list, -1 for none.
import QtQuick
import Korvane.Ui

Rectangle {
    id: fill

    required property int index
    required property real rowSpacing
    // Where the fill last stood, so that it fades out where it was.
    property int shownIndex: index

    onIndexChanged: if (index >= 0) shownIndex = index
    Component.onCompleted: shownIndex = Math.max(index, 0)

    y: shownIndex * (IslandMeetingsTheme.listRowHeight + rowSpacing)
    height: IslandMeetingsTheme.listRowHeight
    radius: IslandMeetingsTheme.listRowRadius
    color: ThemeColours.withAlpha(ThemeColours.islandHighlight, IslandMeetingsTheme.listRowFill)
    opacity: index >= 0 ? 1 : 0
    visible: opacity > 0
    enabled: index >= 0

    Behavior on y {
        NumberAnimation {
            duration: ThemeMotion.islandMeetingsListClickSpring.duration
            easing: ThemeMotion.islandMeetingsListClickSpring.easing
        }
    }
    Behavior on opacity {
        NumberAnimation {
            duration: ThemeMotion.islandMeetingsListClickSpring.duration
            easing: ThemeMotion.islandMeetingsListClickSpring.easing
        }
    }
}
