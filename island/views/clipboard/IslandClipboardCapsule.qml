// A capsule text button of the Clipboard page's cards: its title on a white capsule (black text)
// when `prominent`, else on a faint one (white text). `clicked` is its action.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: capsule

    property string title
    property bool prominent: false

    kind: IslandButtonStyle.Capsule
    Accessible.name: title

    contentItem: Rectangle {
        implicitWidth: label.implicitWidth + 2 * IslandClipboardLook.capsulePadding
        implicitHeight: IslandClipboardLook.controlHeight
        radius: height / 2
        color: capsule.prominent ? ThemeColours.islandHighlight : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.14)

        Text {
            id: label

            anchors.centerIn: parent
            text: capsule.title
            textFormat: Text.PlainText
            font.pixelSize: IslandClipboardLook.labelFont
            font.weight: Font.DemiBold
            color: capsule.prominent ? ThemeColours.islandCapsuleContent : ThemeColours.islandText
            maximumLineCount: 1
        }
    }
}
