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

    // Where the chip and the key caps do not fit side by side, the caps stand under the chip,
    // whole, and the icon and a one-line title move up to give them room. Caps that alone are
    // wider than the foot stand on two rows in the same room, the last cap ("Hold", "×2") under
    // the keys.
    readonly property bool capsSplit: !chip.visible && keycap.visible
                                      && keycap.rowWidth > foot.width
    readonly property bool footStacked: capsSplit
                                        || chip.visible && keycap.visible
                                           && chip.implicitWidth + IslandQuickControlsTheme.footGap
                                              + keycap.rowWidth > foot.width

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
                anchors.topMargin: tile.footStacked ? IslandQuickControlsTheme.tileTopStacked
                                                    : IslandQuickControlsTheme.tileTop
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
                        maximumLineCount: tile.footStacked ? 1 : 2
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

    // The foot keeps within the tile's sides: the chip and the key caps side by side, centred,
    // or the caps under the chip; the chip takes no more than the foot's width.
    Item {
        id: foot

        x: IslandQuickControlsTheme.footSide
        width: tile.width - 2 * IslandQuickControlsTheme.footSide
        height: tile.footStacked ? 2 * IslandQuickControlsTheme.chipHeight + IslandQuickControlsTheme.footStackGap
                                 : IslandQuickControlsTheme.chipHeight
        anchors.bottom: parent.bottom
        anchors.bottomMargin: tile.footStacked ? IslandQuickControlsTheme.footBottomStacked
                                               : IslandQuickControlsTheme.footBottom

        readonly property real rowWidth: (chip.visible ? chip.width : 0)
                                         + (chip.visible && keycap.visible ? IslandQuickControlsTheme.footGap : 0)
                                         + (keycap.visible ? keycap.width : 0)
                                         + (auto.visible ? auto.implicitWidth : 0)

        IslandQuickChip {
            id: chip

            x: tile.footStacked ? (foot.width - width) / 2 : (foot.width - foot.rowWidth) / 2
            visible: tile.row.chip.length > 0
            width: Math.min(implicitWidth, foot.width)
            tile: tile.row
            onOpen: picker => tile.open(picker)
        }
        IslandQuickKeycap {
            id: keycap

            x: tile.footStacked ? (foot.width - width) / 2
                                : (foot.width - foot.rowWidth) / 2
                                  + (chip.visible ? chip.width + IslandQuickControlsTheme.footGap : 0)
            y: tile.capsSplit ? 0
                              : tile.footStacked ? IslandQuickControlsTheme.chipHeight + IslandQuickControlsTheme.footStackGap
                                                 : (IslandQuickControlsTheme.chipHeight - height) / 2
            visible: tile.row.hasKey
            split: tile.capsSplit
            rowGap: IslandQuickControlsTheme.footStackGap
            caps: tile.row.keyCaps
            spoken: tile.row.keySpoken
            dimmed: tile.row.keyDimmed
            help: tile.row.help
        }
        Text {
            id: auto

            x: (foot.width - foot.rowWidth) / 2 + (chip.visible ? chip.width + IslandQuickControlsTheme.footGap : 0)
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
