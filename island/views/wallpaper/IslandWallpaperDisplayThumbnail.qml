// A display's small picture: the desktop's colour around it (or a dark grey), the picture on it
// drawn as it is placed there, clipped to the card's corner radius and outlined inside the edge.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: thumbnail

    property IslandWallpaperPageModel page: null
    property var card: ({})
    property real edgeOpacity: 0.15

    color: card.base || IslandWallpaperLook.placeholder
    Accessible.ignored: true

    IslandWallpaperPicture {
        anchors.fill: parent
        pictures: thumbnail.page ? thumbnail.page.pictures : null
        url: thumbnail.card.current || ""
        pixels: 360
        placement: thumbnail.card.placement || "fill"
        cornerRadius: thumbnail.radius
    }
    Rectangle {
        anchors.fill: parent
        radius: thumbnail.radius
        color: "transparent"
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, thumbnail.edgeOpacity)
    }
}
