// A chevron of the answers pane's thread stepper: the symbol at 9 points in a 20 x 24 frame that
// takes clicks over its whole rectangle, white at 0.92 while it can step and 0.3 otherwise; it
// carries its action's keyboard shortcut, which acts only while it can step.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    property bool active
    property string help
    property string sequence

    kind: IslandButtonStyle.Tool
    enabled: active
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.help
        delay: 0
    }

    Shortcut {
        sequence: button.sequence
        enabled: button.sequence !== "" && button.active
        onActivated: button.clicked()
    }

    contentItem: Item {
        implicitWidth: AssistantAnswersLook.chevronWidth
        implicitHeight: AssistantAnswersLook.chevronHeight

        SymbolIcon {
            anchors.centerIn: parent
            symbol: button.symbol
            size: AssistantAnswersLook.chevronSize
            weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, button.active ? 0.92 : 0.3)
        }
    }
}
