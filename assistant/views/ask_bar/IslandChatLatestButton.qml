// The round button that jumps back to the latest message of the chat.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    kind: IslandButtonStyle.Rounded
    cornerRadius: ThemeMetrics.islandCardRadius
    Accessible.name: qsTr("Jump to the Latest Message")

    contentItem: Rectangle {
        implicitWidth: 28
        implicitHeight: 28
        radius: width / 2
        color: ThemeColours.islandBackdrop
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "arrow.down"
            size: ThemeType.fontCallout
            weight: Font.Bold
            color: ThemeColours.islandText
        }
    }

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Jump to the Latest Message")
    }
}
