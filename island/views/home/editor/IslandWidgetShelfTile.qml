// A widget on the editor's shelf: its icon in a tinted well, its title (with "Off in Settings"
// while its setting keeps it off, the tile then dimmed) and the green add badge; brighter while
// lit and a little smaller while pressed. The board's pointer area acts for it; assistive tools
// see a button that puts the widget on Home, except while it leaves the shelf.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: shelfTile

    // One of IslandHomeEditorModel.shelfTiles.
    required property var tile
    property IslandHomeEditorModel editor
    // On its way out: nothing of it is offered to assistive tools any more.
    readonly property bool leaving: tile.leaving === true

    radius: IslandHomeTheme.shelfRadius
    color: tile.lit ? IslandHomeTheme.shelfFillLit : IslandHomeTheme.shelfFill
    opacity: tile.available ? 1 : 0.55
    scale: tile.pressed ? 0.97 : 1
    Accessible.role: Accessible.Button
    Accessible.ignored: leaving
    Accessible.name: tile.title
    Accessible.description: tile.summary
    Accessible.onPressAction: shelfTile.editor.add(shelfTile.tile.widget)

    // The editor's action for assistive tools: puts the widget on Home, whether or not its
    // setting keeps it off.
    NamedAction {
        visible: !shelfTile.leaving
        name: qsTr("Add to Home")
        onTriggered: shelfTile.editor.add(shelfTile.tile.widget)
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter
        x: ThemeMetrics.spacingL
        width: parent.width - 2 * ThemeMetrics.spacingL
        spacing: ThemeMetrics.spacingM

        Rectangle {
            id: well

            anchors.verticalCenter: parent.verticalCenter
            width: IslandHomeTheme.shelfWell
            height: IslandHomeTheme.shelfWell
            radius: width / 2
            color: ThemeColours.withAlpha(shelfTile.tile.tint, IslandHomeTheme.faintAlpha)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: shelfTile.tile.symbol
                size: IslandHomeTheme.shelfSymbol
                weight: Font.DemiBold
                color: shelfTile.tile.tint
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - well.width - badge.width - 2 * ThemeMetrics.spacingM

            Text {
                width: parent.width
                text: shelfTile.tile.title
                textFormat: Text.PlainText
                Accessible.ignored: shelfTile.leaving
                font.pixelSize: IslandHomeTheme.widgetTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                wrapMode: Text.Wrap
                maximumLineCount: shelfTile.tile.available ? 2 : 1
                // On its one line above "Off in Settings", a longer title is set smaller before
                // it is cut short.
                fontSizeMode: shelfTile.tile.available ? Text.FixedSize : Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandHomeTheme.widgetTitle * 0.8)
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                visible: !shelfTile.tile.available
                text: qsTr("Off in Settings")
                Accessible.ignored: shelfTile.leaving
                font.pixelSize: IslandHomeTheme.previewOff
                font.weight: Font.Medium
                color: IslandHomeTheme.editorHintColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandHomeTheme.previewOff * 0.8)
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: badge

            anchors.verticalCenter: parent.verticalCenter
            width: IslandHomeTheme.badge
            height: IslandHomeTheme.badge
            radius: width / 2
            color: IslandHomeTheme.addFill
            opacity: shelfTile.tile.lit ? 1 : 0.8

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "plus"
                size: IslandHomeTheme.badgeSymbol
                weight: Font.Black
                color: IslandHomeTheme.capsuleDark
            }
        }
    }
}
