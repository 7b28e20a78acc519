// A download as an icon tile, 90 high: its picture (with the bar over its foot while it is in
// progress), its name on up to two lines, and for one in progress its shortest status line in
// the accent; its More button at the top right while the pointer is over it.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandDownloadCellArea {
    id: tile

    height: IslandDownloadsTheme.tile
    cornerRadius: IslandDownloadsTheme.tileRadius

    Column {
        anchors.fill: parent
        anchors.topMargin: ThemeMetrics.spacingS
        spacing: IslandDownloadsTheme.tileGap

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: IslandDownloadsTheme.tilePicture
            height: IslandDownloadsTheme.tilePicture

            IslandDownloadPicture {
                anchors.fill: parent
                cell: tile.cell
                symbolSize: IslandDownloadsTheme.tilePicture * 0.7
            }
            IslandDownloadBarShadow {
                bar: bar
            }
            IslandDownloadBar {
                id: bar

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.leftMargin: ThemeMetrics.spacingS
                anchors.rightMargin: ThemeMetrics.spacingS
                anchors.bottomMargin: ThemeMetrics.spacingXxs
                height: IslandDownloadsTheme.tileBar
                visible: !tile.cell.finished
                fraction: tile.cell.fraction
                moving: tile.cell.active
            }
        }
        Column {
            width: parent.width
            spacing: ThemeMetrics.spacingHairline

            Repeater {
                // A finished file's name on up to two lines, one in progress on one.
                model: tile.cell.finished ? tile.downloads.nameLines(tile.cell.name,
                                                                     tile.width - 2 * IslandDownloadsTheme.tileTextInset)
                                          : [tile.cell.name]

                Text {
                    required property string modelData

                    width: tile.width - 2 * IslandDownloadsTheme.tileTextInset
                    anchors.horizontalCenter: parent.horizontalCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    maximumLineCount: 1
                    elide: Text.ElideMiddle
                    color: tile.cell.held ? IslandDownloadsTheme.heldText : IslandDownloadsTheme.tileName
                    font.pixelSize: ThemeType.fontSubheadline
                    font.weight: Font.Medium
                }
            }
        }
        Text {
            width: parent.width - 2 * IslandDownloadsTheme.tileTextInset
            anchors.horizontalCenter: parent.horizontalCenter
            horizontalAlignment: Text.AlignHCenter
            visible: !tile.cell.finished
            text: tile.cell.shortStatus
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            // Shrinking to 0.8 of its size before it is cut.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: ThemeType.fontCaption * 0.8
            elide: Text.ElideRight
            maximumLineCount: 1
            color: tile.cell.held ? IslandDownloadsTheme.quiet : IslandDownloadsTheme.accent
            font.pixelSize: ThemeType.fontCaption
            font.weight: Font.DemiBold
        }
    }

    buttons: IslandDownloadButtons {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: ThemeMetrics.spacingXs
        anchors.rightMargin: ThemeMetrics.spacingXs
        kinds: tile.cell.tileButtons
        diameter: IslandDownloadsTheme.tileButton
        menuOpen: tile.menuOpen
        onHoveredChanged: tile.buttonsHovered = hovered
        onPressed: (kind, opensMenu) => {
            if (opensMenu)
                tile.toggleMenu()
            else
                tile.downloads.pressButton(tile.cell.id, kind)
        }
    }
}
