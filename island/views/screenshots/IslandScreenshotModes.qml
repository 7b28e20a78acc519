// The screenshots page's row of capture modes: Area, Window, Screen and Text side by side, 6
// points apart, each a 76 x 58 tile (its symbol over its title on a faint rounded rectangle)
// named by its title, whose help is its tooltip and accessible description; a click captures in
// that mode at once.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: modes

    // An IslandScreenshotViewModel.
    required property var screenshot

    spacing: ThemeMetrics.spacingS

    Repeater {
        model: modes.screenshot.modeTiles

        IslandButton {
            id: tile

            required property var modelData
            required property int index

            anchors.verticalCenter: parent.verticalCenter
            kind: IslandButtonStyle.Rounded
            cornerRadius: IslandScreenshotsTheme.tileRadius
            HoverToolTip {
                control: tile
                hovering: tile.hovered
                text: tile.modelData.help
                delay: 500
            }
            Accessible.name: modelData.title
            Accessible.description: modelData.help
            onClicked: modes.screenshot.chooseMode(index)

            contentItem: Rectangle {
                implicitWidth: 76
                implicitHeight: 58
                radius: IslandScreenshotsTheme.tileRadius
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

                Column {
                    anchors.centerIn: parent
                    width: parent.width - 2 * ThemeMetrics.spacingS
                    spacing: ThemeMetrics.spacingS

                    Item {
                        width: parent.width
                        height: IslandScreenshotsTheme.modeSymbolBox

                        IslandSymbol {
                            anchors.centerIn: parent
                            symbol: tile.modelData.symbol
                            size: IslandScreenshotsTheme.modeSymbolFont
                            weight: Font.Medium
                            color: ThemeColours.islandText
                        }
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: tile.modelData.title
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.floor(ThemeType.fontCallout * 0.8)
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
