// The small Now Playing widget while a song is there: the artwork and the level bars on top, the
// title and artist at the bottom beside the play/pause button. The bars move only while the
// layout is on the scene.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandNowPlayingWidgetModel.
    required property var face
    readonly property color tint: face.song.hasAccent ? face.song.accent : Theme.islandText

    Component.onCompleted: face.song.setShown(true)
    Component.onDestruction: face.song.setShown(false)

    IslandArtwork {
        x: Theme.islandHomeWidgetPadding
        y: Theme.islandHomeWidgetPadding
        width: Theme.islandHomeSongArtwork
        height: Theme.islandHomeSongArtwork
        radius: Theme.islandHomeSongArtworkRadius
        glyphSize: Theme.islandHomeSongGlyph
        image: layout.face.song.artwork
        hasImage: layout.face.song.hasArtwork
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.islandHomeWidgetPadding
        height: Theme.islandSongBarsHeight
        spacing: Theme.islandSongBarGap
        Accessible.ignored: true

        Repeater {
            model: 4

            Rectangle {
                required property int index

                anchors.verticalCenter: parent.verticalCenter
                width: Theme.islandSongBarWidth
                height: layout.face.song.bars[index]
                radius: width / 2
                color: layout.tint
            }
        }
    }

    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.islandHomeWidgetPadding
        height: Theme.islandHomeWidgetButton

        Column {
            anchors.left: parent.left
            anchors.right: button.left
            anchors.rightMargin: Theme.spacingS
            anchors.bottom: parent.bottom
            spacing: Theme.spacingHairline

            IslandMarqueeText {
                width: parent.width
                text: layout.face.songTitle
                size: Theme.islandHomeSongTitle
                weight: Font.DemiBold
            }
            IslandMarqueeText {
                width: parent.width
                visible: text !== ""
                text: layout.face.songArtist
                size: Theme.islandHomeSongArtist
                color: Theme.islandHomeSongArtistColor
            }
        }

        IslandWidgetButton {
            id: button

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            symbol: layout.face.buttonSymbol
            label: layout.face.buttonLabel
            tint: layout.tint
            isOn: layout.face.buttonOn
            onClicked: layout.face.pressButton()
        }
    }
}
