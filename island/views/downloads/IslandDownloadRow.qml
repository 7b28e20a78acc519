// A download as a list row, 31 high: its picture and name, then for a finished file its kind,
// size and age, for one in progress its bar, status and percentage; while the pointer is over it
// (or its menu is open) its buttons stand in place of the trailing column.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

IslandDownloadCellArea {
    id: row

    property bool shaded: false

    height: IslandDownloadsTheme.row
    cornerRadius: IslandDownloadsTheme.rowRadius

    Rectangle {
        anchors.fill: parent
        radius: IslandDownloadsTheme.rowRadius
        color: row.shaded ? IslandDownloadsTheme.rowShade : "transparent"
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: ThemeMetrics.spacingM
        anchors.rightMargin: ThemeMetrics.spacingM
        spacing: ThemeMetrics.spacingXl

        // The picture and the name, 9 apart.
        RowLayout {
            Layout.fillWidth: true
            spacing: IslandDownloadsTheme.rowPictureGap

            IslandDownloadPicture {
                Layout.preferredWidth: IslandDownloadsTheme.rowPicture
                Layout.preferredHeight: IslandDownloadsTheme.rowPicture
                cell: row.cell
                symbolSize: ThemeType.fontTitle3
            }
            Text {
                Layout.fillWidth: true
                text: row.cell.name
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                elide: Text.ElideMiddle
                maximumLineCount: 1
                color: row.cell.held ? IslandDownloadsTheme.heldText : ThemeColours.islandText
                font.pixelSize: IslandDownloadsTheme.rowNameFont
                font.weight: Font.DemiBold
            }
        }
        Text {
            Layout.preferredWidth: 160
            visible: row.cell.finished
            text: row.cell.kindText
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            elide: Text.ElideRight
            color: IslandDownloadsTheme.dim
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium
        }
        Text {
            Layout.preferredWidth: 72
            visible: row.cell.finished
            horizontalAlignment: Text.AlignRight
            text: row.cell.sizeText
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: IslandDownloadsTheme.dim
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium
        }
        IslandDownloadBar {
            Layout.preferredWidth: IslandDownloadsTheme.rowBarWidth
            Layout.preferredHeight: IslandDownloadsTheme.rowBar
            visible: !row.cell.finished
            fraction: row.cell.fraction
            moving: row.cell.active
        }
        Text {
            Layout.preferredWidth: 200
            visible: !row.cell.finished
            // The fullest status line that fits the column.
            text: {
                const lines = row.cell.statusLines
                for (let i = 0; i < lines.length; ++i) {
                    if (metrics.advanceWidth(lines[i]) <= 200)
                        return lines[i]
                }
                return lines.length > 0 ? lines[lines.length - 1] : ""
            }
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            elide: Text.ElideRight
            color: IslandDownloadsTheme.dim
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium

            FontMetrics {
                id: metrics

                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Medium
            }
        }
        Item {
            Layout.preferredWidth: 100
            Layout.fillHeight: true

            Text {
                anchors.fill: parent
                visible: !row.hovered && !row.menuOpen
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: row.cell.trailingText
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                color: row.cell.active ? IslandDownloadsTheme.accent : IslandDownloadsTheme.faint
                font.pixelSize: ThemeType.fontSubheadline
                font.weight: Font.Medium
            }
        }
    }

    buttons: IslandDownloadButtons {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingM
        anchors.verticalCenter: parent.verticalCenter
        kinds: row.cell.rowButtons
        diameter: IslandDownloadsTheme.rowButton
        menuOpen: row.menuOpen
        onHoveredChanged: row.buttonsHovered = hovered
        onPressed: (kind, opensMenu) => {
            if (opensMenu)
                row.toggleMenu()
            else
                row.downloads.pressButton(row.cell.id, kind)
        }
    }
}
