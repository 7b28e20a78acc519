// A scope tile of the Reminders sidebar, 52 high: its symbol and count over its title, on a
// rounded rectangle of its tint (deeper while selected). `tile` is a map of symbol, title,
// hasCount, countText, tint and selected.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: tileButton

    required property var tile
    readonly property color ink: ThemeColours.withAlpha(ThemeColours.islandText, tile.selected ? 1 : 0.85)

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandRemindersLook.tileRadius
    Accessible.name: tile.title
    Accessible.description: tile.countText
    Accessible.selected: tile.selected

    contentItem: Rectangle {
        implicitHeight: IslandRemindersLook.tileHeight
        implicitWidth: IslandRemindersLook.tileHeight
        radius: IslandRemindersLook.tileRadius
        color: ThemeColours.withAlpha(tileButton.tile.tint, tileButton.tile.selected ? 0.9 : 0.3)

        Column {
            anchors.fill: parent
            anchors.leftMargin: IslandRemindersLook.tileSidePadding
            anchors.rightMargin: IslandRemindersLook.tileSidePadding
            anchors.topMargin: IslandRemindersLook.tileTopPadding
            anchors.bottomMargin: IslandRemindersLook.tileTopPadding

            Item {
                width: parent.width
                height: Math.max(symbol.implicitHeight, count.implicitHeight)

                IslandSymbol {
                    id: symbol

                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: tileButton.tile.symbol
                    size: IslandRemindersLook.tileSymbolFont
                    weight: Font.DemiBold
                    color: tileButton.ink
                }
                Text {
                    id: count

                    anchors.right: parent.right
                    visible: tileButton.tile.hasCount
                    text: tileButton.tile.countText
                    color: tileButton.ink
                    font.pixelSize: IslandRemindersLook.tileCountFont
                    font.weight: Font.Bold
                }
            }
            Text {
                width: parent.width
                text: tileButton.tile.title
                textFormat: Text.PlainText
                color: tileButton.ink
                font.pixelSize: IslandRemindersLook.tileTitleFont
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandRemindersLook.tileTitleFont * 0.9)
            }
        }
    }
}
