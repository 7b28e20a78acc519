// One chip of the label filter row: a series with its colour dot and count, the outlined chip of
// the sessions without a series, or the chip that clears the filter.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // The chip as the row's view model describes it (its kind an
    // AssistantLabelFilterRowModel.ChipKind).
    required property var chip
    property real maximumWidth: 10000

    readonly property bool selected: chip.selected
    readonly property color foreground: selected ? ThemeColours.assistantAccent
                                                 : ThemeColours.withAlpha(ThemeColours.islandText, 0.7)

    kind: IslandButtonStyle.Capsule
    HoverToolTip {
        control: button
        hovering: button.hovered && button.help.length > 0
        text: button.help
        delay: 0
    }
    Accessible.name: chip.kind === AssistantLabelFilterRowModel.Unlabeled ? qsTr("Unlabeled")
                   : chip.kind === AssistantLabelFilterRowModel.Clear ? qsTr("Show all sessions") : chip.name
    readonly property string help: chip.kind === AssistantLabelFilterRowModel.Unlabeled
                                   ? qsTr("Sessions you haven't filed under a series yet")
                                   : chip.kind === AssistantLabelFilterRowModel.Clear ? qsTr("Show all sessions") : ""

    // The width the row's layout gave the chip, never wider than the row.
    contentItem: Rectangle {
        implicitWidth: Math.min(button.chip.width, button.maximumWidth)
        implicitHeight: AssistantLabelLook.chipHeight
        radius: height / 2
        color: button.selected ? ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.2)
                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

        Row {
            id: face

            x: AssistantLabelLook.chipPadding
            anchors.verticalCenter: parent.verticalCenter
            spacing: AssistantLabelLook.chipSpacing

            Rectangle {
                visible: button.chip.kind !== AssistantLabelFilterRowModel.Clear
                anchors.verticalCenter: parent.verticalCenter
                width: AssistantLabelLook.chipDot
                height: width
                radius: width / 2
                color: button.chip.kind === AssistantLabelFilterRowModel.Series ? button.chip.color : "transparent"
                border.width: button.chip.kind === AssistantLabelFilterRowModel.Unlabeled ? 1 : 0
                border.color: button.selected ? ThemeColours.assistantAccent
                                              : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }
            Text {
                visible: button.chip.kind === AssistantLabelFilterRowModel.Series
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, button.width - 2 * AssistantLabelLook.chipPadding
                                - AssistantLabelLook.chipDot - AssistantLabelLook.chipSpacing
                                - (count.visible ? count.implicitWidth
                                   + AssistantLabelLook.chipSpacing : 0))
                text: button.chip.name
                textFormat: Text.PlainText
                font.pixelSize: AssistantLabelLook.chipFont
                font.weight: Font.DemiBold
                color: button.foreground
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: count

                visible: button.chip.countText.length > 0
                anchors.verticalCenter: parent.verticalCenter
                text: button.chip.countText
                font.pixelSize: AssistantLabelLook.chipFont
                font.weight: Font.DemiBold
                color: button.selected ? ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.7)
                                       : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
            }
            SymbolIcon {
                visible: button.chip.kind === AssistantLabelFilterRowModel.Clear
                anchors.verticalCenter: parent.verticalCenter
                width: AssistantLabelLook.chipSymbolWidth
                symbol: "xmark"
                size: 8
                color: button.foreground
            }
        }
    }
}
