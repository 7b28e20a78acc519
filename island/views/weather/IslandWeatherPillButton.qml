// A capsule button of the weather views: its title in white on a faint capsule, `pillHeight`
// high; `clicked` is its action.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: pill

    property string title
    property real pillHeight: 20
    property int fontSize: 11
    property real sidePadding: IslandWeatherLook.gap9

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 2 * pill.sidePadding
        implicitHeight: pill.pillHeight
        radius: height / 2
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.14)

        Text {
            id: label

            anchors.centerIn: parent
            text: pill.title
            textFormat: Text.PlainText
            font.pixelSize: pill.fontSize
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
    }
}
