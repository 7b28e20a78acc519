// A text button of the sessions sidebar ("Select", "Done", "All", "None", "Undo"): its title at
// 10.5 points in the given weight and colour, with a tooltip.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string help
    property bool semibold: false
    property color tint: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)

    kind: IslandButtonStyle.Text
    opacity: enabled ? 1 : 0.45
    Accessible.name: button.text
    HoverToolTip {
        control: button
        hovering: button.hovered && button.help.length > 0
        text: button.help
        delay: 0
    }
    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        color: button.tint
        font.pixelSize: AssistantSidebarLook.barFont
        font.weight: button.semibold ? Font.DemiBold : Font.Normal
    }
}
