// The small round button beside a transcript row that offers an answer to it: "wand.and.stars" in a
// 20-point circle of faint white, in the accent, or greyed while answers are disabled. It shows
// only while the pointer is over its row, keeping its place when hidden; a row without an answer
// action has none at all.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // From the row's look: whether it has an answer action, whether answers are disabled and the
    // symbol's colour ({base, opacity}); `shown` follows the row's hover.
    property bool present: true
    property bool disabled: false
    property var symbolColour: ({ base: PanelColourBase.Accent, opacity: 1 })
    property bool shown: false
    property string label

    visible: button.present
    enabled: !button.disabled
    kind: IslandButtonStyle.Tool
    // No fade: the button comes and goes with the pointer at once.
    opacity: button.shown ? 1 : 0
    HoverToolTip {
        control: button
        hovering: button.hovered && button.label !== ""
        text: button.label
    }
    Accessible.name: button.label

    contentItem: Item {
        implicitWidth: 20
        implicitHeight: 20

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
        }

        IslandSymbol {
            anchors.centerIn: parent
            symbol: "wand.and.stars"
            size: 11
            weight: Font.DemiBold
            color: ThemeColourRoles.panelColour(button.symbolColour)
        }
    }
}
