// A song's artwork filling the item, clipped to `radius`: the picture when there is one, else a
// plate of white at 10 % under a medium music-note glyph of `glyphSize` in white at 45 %.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: artwork

    property picture image
    property bool hasImage: false
    property real radius: 0
    property real glyphSize: IslandMusicTheme.songGlyph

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
            weight: Font.Medium
            color: IslandMusicTheme.songArtworkGlyph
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
