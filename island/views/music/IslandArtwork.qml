// A song's artwork filling the item, clipped to `radius`: the picture when there is one, else a
// faint fill with a music-note glyph of `glyphSize` in `tint`.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: artwork

    property picture image
    property bool hasImage: false
    property real radius: 0
    property real glyphSize: IslandMusicTheme.songGlyph
    property color tint: ThemeColours.islandText

    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: artwork.radius
        color: IslandMusicTheme.songArtworkFill
        visible: !artwork.hasImage

        SymbolIcon {
            anchors.centerIn: parent
            symbol: "music.note"
            size: artwork.glyphSize
            color: artwork.tint
            Accessible.ignored: true
        }
    }
    RoundedPicture {
        anchors.fill: parent
        cropsToFit: true
        visible: artwork.hasImage
        image: artwork.image
        radius: artwork.radius
    }
}
