// A quick-control tile: the control's icon and title on a rounded plate (tinted while the control
// is on and can run), with its chip, key cap or "Auto" in a foot row over the plate and a badge in
// its corner: a lock on Dictate (it cannot be switched off), an orange triangle while the control
// cannot run. The plate is the button; the chip's segments and the key cap take their own clicks.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: tile

    // An IslandQuickTileRow.
    required property var row
    signal pressed
    signal open(int picker)

    implicitHeight: IslandQuickControlsTheme.tileHeight

    IslandButton {
        id: plate

        anchors.fill: parent
        kind: IslandButtonStyle.Rounded
        cornerRadius: IslandQuickControlsTheme.tileRadius
        enabled: tile.row.pressable
        HoverToolTip {
            control: plate
            hovering: plate.hovered && tile.row.help !== ""
            text: tile.row.help
            delay: 0
        }
        Accessible.name: tile.row.title
        Accessible.description: tile.row.accessibleValue
        onClicked: tile.pressed()

        contentItem: Rectangle {
            radius: IslandQuickControlsTheme.tileRadius
            color: tile.row.lit ? ThemeColours.withAlpha(tile.row.tint, IslandQuickControlsTheme.litFill)
                                : IslandQuickControlsTheme.restingFill

            Column {
                anchors.fill: parent
                anchors.topMargin: IslandQuickControlsTheme.tileTop
                anchors.leftMargin: IslandQuickControlsTheme.tileSide
                anchors.rightMargin: IslandQuickControlsTheme.tileSide
                spacing: IslandQuickControlsTheme.tileStackGap

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: IslandQuickControlsTheme.iconSize
                    height: IslandQuickControlsTheme.iconSize
                    radius: IslandQuickControlsTheme.iconRadius
                    color: tile.row.lit ? tile.row.tint : "transparent"
                    border.width: tile.row.lit || !tile.row.available ? 0 : IslandQuickControlsTheme.iconOutline
                    border.color: IslandQuickControlsTheme.outline

                    // The dashed outline of a control that cannot run.
                    IslandHomeDashedOutline {
                        anchors.fill: parent
                        visible: !tile.row.available
                        edge: IslandQuickControlsTheme.dashedOutline
                        cornerRadius: IslandQuickControlsTheme.iconRadius
                        dashOn: 2
                        dashOff: 2
                    }
                    IslandSymbol {
                        anchors.centerIn: parent
                        symbol: tile.row.symbol
                        size: IslandQuickControlsTheme.iconSymbol
                        weight: Font.DemiBold
                        color: tile.row.lit ? ThemeColours.islandText : IslandQuickControlsTheme.dimText
                    }
                }
                Item {
                    width: parent.width
                    height: IslandQuickControlsTheme.tileTitleHeight

                    Text {
                        width: parent.width
                        text: tile.row.title
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        font.pixelSize: IslandQuickControlsTheme.tileTitleFont
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(IslandQuickControlsTheme.tileTitleFont
                                                     * IslandQuickControlsTheme.tileTitleShrink)
                        color: tile.row.lit ? ThemeColours.islandText : IslandQuickControlsTheme.dimText
                    }
                }
            }
        }
    }

    // The foot row keeps within the tile's sides: the chip takes the room it needs first, the key
    // cap what is left, its caps shrinking to 60% before they are cut.
    Item {
        id: foot

        x: IslandQuickControlsTheme.footSide
        width: tile.width - 2 * IslandQuickControlsTheme.footSide
        height: IslandQuickControlsTheme.chipHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: IslandQuickControlsTheme.footBottom

        Row {
            id: footRow

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: IslandQuickControlsTheme.footGap

            IslandQuickChip {
                id: chip

                visible: tile.row.chip.length > 0
                width: Math.min(implicitWidth, foot.width)
                tile: tile.row
                onOpen: picker => tile.open(picker)
            }
            IslandQuickKeycap {
                visible: tile.row.hasKey
                width: Math.min(implicitWidth,
                                Math.max(0, foot.width - (chip.visible ? chip.width + footRow.spacing : 0)))
                caps: tile.row.keyCaps
                held: tile.row.keyHeld
                dimmed: tile.row.keyDimmed
                help: tile.row.help
            }
            Text {
                visible: !tile.row.hasKey
                height: IslandQuickControlsTheme.chipHeight
                verticalAlignment: Text.AlignVCenter
                text: qsTr("Auto")
                textFormat: Text.PlainText
                font.pixelSize: IslandQuickControlsTheme.autoFont
                font.weight: Font.Medium
                color: IslandQuickControlsTheme.autoText
            }
        }
    }

    SymbolIcon {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: IslandQuickControlsTheme.badgeInset
        anchors.rightMargin: IslandQuickControlsTheme.badgeInset
        visible: tile.row.badge !== ""
        symbol: tile.row.badge === "lock" ? "lock.fill" : "exclamationmark.triangle.fill"
        size: tile.row.badge === "lock" ? IslandQuickControlsTheme.lockSymbol
                                        : IslandQuickControlsTheme.warningSymbol
        weight: Font.DemiBold
        color: tile.row.badge === "lock" ? IslandQuickControlsTheme.lockColour
                                         : IslandQuickControlsTheme.warningColour
        Accessible.ignored: true
    }
}
