// An action button of the sessions sidebar's bottom bars ("Labels…", "Delete", "Cancel"): a symbol
// and a semibold title on a rounded rectangle of the tint at 18% (white at 10% without one),
// filling the width it is given.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property string symbol
    // None: white labels on the neutral fill.
    property color tint: "transparent"
    readonly property bool tinted: button.tint.a > 0

    kind: IslandButtonStyle.Rounded
    cornerRadius: AssistantSidebarLook.actionRadius
    opacity: enabled ? 1 : 0.45
    Accessible.name: button.text
    contentItem: Rectangle {
        implicitHeight: AssistantSidebarLook.actionHeight
        radius: AssistantSidebarLook.actionRadius
        color: button.tinted ? ThemeColours.withAlpha(button.tint, 0.18)
                             : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

        Row {
            anchors.centerIn: parent
            spacing: AssistantSidebarLook.actionSpacing

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: button.symbol
                size: AssistantSidebarLook.barSymbol
                weight: Font.DemiBold
                color: label.color
            }
            Text {
                id: label

                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: button.tinted ? button.tint : ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                font.pixelSize: AssistantSidebarLook.actionFont
                font.weight: Font.DemiBold
            }
        }
    }
}
