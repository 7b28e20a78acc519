// One picture (or colour) of the Wallpaper page's grid, 70 points high: its small picture on a
// grey placeholder, cropped to fill, in a rounded frame; the current one ringed in white with a
// check in its corner, another one's faint edge lighter under the pointer. A click puts it on the
// displays the page is aimed at; its name is the pointer's tooltip.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: tile

    required property int index
    required property string url
    required property string thumbnail
    required property string name
    required property bool current
    required property bool underPointer
    property IslandWallpaperPageModel page: null
    property real tileWidth: 104

    kind: IslandButtonStyle.Rounded
    cornerRadius: 9
    Accessible.name: name
    Accessible.description: current ? qsTr("Current Wallpaper") : ""
    Accessible.selected: current
    // Lit as the page's hovered tile, which is the pointer's but for a picture that shows one; the
    // page hears of the pointer alone, so that a tile it holds as hovered is let go when left.
    pointerOver: hovered || underPointer
    HoverToolTip {
        control: tile
        hovering: tile.pointerOver
        text: tile.name
        delay: 0
    }
    onClicked: tile.page.use(tile.index)
    onHoveredChanged: tile.page.hoverTile(tile.index, tile.hovered)

    contentItem: Rectangle {
        implicitWidth: tile.tileWidth
        implicitHeight: 70
        radius: IslandWallpaperLook.radius9
        color: IslandWallpaperLook.placeholder

        IslandWallpaperPicture {
            anchors.fill: parent
            pictures: tile.page ? tile.page.pictures : null
            url: tile.url
            thumbnail: tile.thumbnail
            pixels: 160
            placement: "fill"
            cornerRadius: 9
        }
        Rectangle {
            anchors.fill: parent
            radius: IslandWallpaperLook.radius9
            color: "transparent"
            border.width: tile.current ? 2 : 1
            border.color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                 tile.current ? 1 : (tile.underPointer ? 0.4 : 0.1))
        }
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: IslandWallpaperLook.gap5
            visible: tile.current
            width: 14
            height: 14
            radius: IslandWallpaperLook.radius7
            color: ThemeColours.islandText

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "checkmark"
                size: 9
                weight: Font.Bold
                color: IslandWallpaperLook.check
            }
        }
    }
}
