// The island's small remove control: "xmark.circle.fill" at 13 points, white on a black disc at
// 60%, padded 3 points, always visible. `label` is its help text and accessibility label.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string label

    kind: IslandButtonStyle.Text
    HoverToolTip {
        control: button
        hovering: button.hovered && button.label !== ""
        text: button.label
    }
    Accessible.name: button.label

    contentItem: Item {
        implicitWidth: 13 + 2 * 3
        implicitHeight: 13 + 2 * 3

        Rectangle {
            anchors.centerIn: parent
            width: 13
            height: 13
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandFill, 0.6)
        }

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "xmark.circle.fill"
            size: 13
            color: ThemeColours.islandText
        }
    }
}
