// The band's battery button: the computer's battery glyph and, when the band has room, its
// percentage, laid out at the width of "100%" so that it never shifts as the charge changes; the
// battery block for accessories alone; nothing when no battery is known. A capsule lights behind
// it while the Battery page shows; its clickable frame is as tall as the band. A click shows the
// Battery page.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    required property IslandBatteryButtonModel viewModel
    // The height of the band, the button's clickable frame.
    required property real reach
    // The capsule's height and side padding, from the band.
    property real capsuleHeight: IslandChromeLook.bandButtonSize
    property real sidePadding: IslandBatteryLook.bandPadding

    kind: IslandButtonStyle.Tab
    visible: viewModel.present
    implicitWidth: viewModel.present ? label.implicitWidth + 2 * button.sidePadding : 0
    implicitHeight: reach

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.viewModel.help
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Battery")
    Accessible.description: viewModel.accessibleValue
    Accessible.selected: viewModel.active

    onClicked: viewModel.show()

    contentItem: Item {
        implicitWidth: label.implicitWidth + 2 * button.sidePadding
        implicitHeight: button.reach

        IslandHoverColor {
            id: tint

            resting: button.viewModel.active ? IslandBatteryLook.white
                                             : IslandBatteryLook.restingDim
            hovered: IslandBatteryLook.white
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width
            height: button.capsuleHeight
            radius: height / 2
            color: button.viewModel.active ? IslandBatteryLook.activeFill : "transparent"
        }

        Row {
            id: label

            anchors.centerIn: parent
            spacing: IslandBatteryLook.readingGap

            IslandBatteryGlyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.viewModel.hasComputer
                percent: button.viewModel.percent
                tint: button.viewModel.tint
                badge: button.viewModel.badge
                bodyWidth: IslandBatteryLook.bandGlyphWidth
            }
            // The reading keeps the room of "100%" and draws the charge over it.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.viewModel.hasComputer && button.viewModel.showsReading
                implicitWidth: widest.implicitWidth
                implicitHeight: widest.implicitHeight

                Text {
                    id: widest

                    visible: false
                    text: button.viewModel.widestText
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.readingFont
                    font.weight: Font.DemiBold
                }
                Text {
                    text: button.viewModel.percentText
                    textFormat: Text.PlainText
                    font.pixelSize: IslandBatteryLook.readingFont
                    font.weight: Font.DemiBold
                    color: tint.color
                    Accessible.ignored: true
                }
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.viewModel.hasComputer
                symbol: "minus.plus.batteryblock.fill"
                size: IslandBatteryLook.blockFont
                weight: Font.DemiBold
                color: tint.color
            }
        }
    }
}
