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
    // The colour of the cell behind it, which a scrolling title and artist fade into.
    property color surface: "transparent"
    readonly property color tint: face.song.hasAccent ? face.song.accent : ThemeColours.islandText

    Component.onCompleted: face.song.setShown(true)
    Component.onDestruction: face.song.setShown(false)

    IslandArtwork {
        x: IslandHomeTheme.widgetPadding
        y: IslandHomeTheme.widgetPadding
        width: IslandHomeTheme.songArtwork
        height: IslandHomeTheme.songArtwork
        radius: IslandHomeTheme.songArtworkRadius
        glyphSize: IslandHomeTheme.songGlyph
        image: layout.face.song.artwork
        hasImage: layout.face.song.hasArtwork
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: IslandHomeTheme.widgetPadding
        height: ThemeMetrics.islandSongBarsHeight
        spacing: ThemeMetrics.islandSongBarGap
        Accessible.ignored: true

        Repeater {
            model: 4

            Rectangle {
                required property int index

                anchors.verticalCenter: parent.verticalCenter
                width: ThemeMetrics.islandSongBarWidth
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
        anchors.margins: IslandHomeTheme.widgetPadding
        height: IslandHomeTheme.widgetButton

        Column {
            anchors.left: parent.left
            anchors.right: button.left
            anchors.rightMargin: ThemeMetrics.spacingXs
            anchors.bottom: parent.bottom
            spacing: ThemeMetrics.spacingHairline

            IslandMarqueeText {
                width: parent.width
                fadeColor: layout.surface
                text: layout.face.songTitle
                size: IslandHomeTheme.songTitle
                weight: Font.DemiBold
            }
            IslandMarqueeText {
                width: parent.width
                fadeColor: layout.surface
                visible: text !== ""
                text: layout.face.songArtist
                size: IslandHomeTheme.songArtist
                color: IslandHomeTheme.songArtistColor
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
