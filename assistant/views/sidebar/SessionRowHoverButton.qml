// One button of a saved-session row's hover bar: a 10-point semibold symbol in a 21 by 20 frame,
// white at 75% unless tinted, with its help text. Assistive tools reach the same action through
// the row's own actions, so the button is hidden from them.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property string help
    property color tint: ThemeColours.withAlpha(ThemeColours.islandText, 0.75)

    kind: IslandButtonStyle.Tab
    cornerRadius: AssistantSidebarLook.hoverButtonRadius
    opacity: enabled ? 1 : 0.35
    Accessible.ignored: true
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.help
        delay: 500
    }
    contentItem: Item {
        implicitWidth: AssistantSidebarLook.hoverButtonWidth
        implicitHeight: AssistantSidebarLook.hoverButtonHeight

        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: AssistantSidebarLook.hoverSymbol
            weight: Font.DemiBold
            color: button.tint
        }
    }
}
