// The round action button of a Home widget: its symbol in the tint on the tint at 18 %, or black
// on the tint while it shows its active state. Its label is its tooltip and accessible name.
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property string label
    property color tint
    property bool isOn: false
    property real diameter: IslandHomeTheme.widgetButton

    kind: IslandButtonStyle.Capsule
    Accessible.name: label
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.label
    }

    contentItem: IslandRoundedRect {
        implicitWidth: button.diameter
        implicitHeight: button.diameter
        radius: width / 2
        color: button.isOn ? button.tint : ThemeColours.withAlpha(button.tint, IslandHomeTheme.faintAlpha)

        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: button.diameter * 0.42
            weight: Font.Bold
            color: button.isOn ? IslandHomeTheme.capsuleDark : button.tint
        }
    }
}
