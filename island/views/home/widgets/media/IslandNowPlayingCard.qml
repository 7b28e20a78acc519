// The medium Now Playing widget while a song is there: the artwork beside the title and artist
// (scrolling when long), the level bars and the Sound Mixer button, then the Music page's
// transport row with the button of the player's playlists; the two buttons open the Music page
// with their panel open. The bars move only while the card is on the scene.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    // An IslandNowPlayingWidgetModel.
    required property var face
    // The colour of the cell behind it, which a scrolling title and artist fade into.
    property color surface: "transparent"
    readonly property color tint: face.song.hasAccent ? face.song.accent : ThemeColours.islandText

    Component.onCompleted: face.song.setShown(true)
    Component.onDestruction: face.song.setShown(false)

    Column {
        anchors.fill: parent
        anchors.margins: IslandHomeTheme.songCardPadding
        spacing: ThemeMetrics.spacingL

        Row {
            width: parent.width
            spacing: ThemeMetrics.spacingL

            IslandArtwork {
                width: IslandHomeTheme.songCardArtwork
                height: IslandHomeTheme.songCardArtwork
                radius: IslandHomeTheme.songCardArtworkRadius
                glyphSize: IslandHomeTheme.songCardGlyph
                image: card.face.song.artwork
                hasImage: card.face.song.hasArtwork
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - IslandHomeTheme.songCardArtwork - bars.width
                       - (mixerButton.visible ? mixerButton.width + parent.spacing : 0)
                       - 2 * parent.spacing
                spacing: ThemeMetrics.spacingXxs

                IslandMarqueeText {
                    width: parent.width
                    fadeColor: card.surface
                    text: card.face.songTitle
                    size: IslandHomeTheme.songCardTitle
                    weight: Font.DemiBold
                }
                IslandMarqueeText {
                    width: parent.width
                    fadeColor: card.surface
                    visible: text !== ""
                    text: card.face.songArtist
                    size: IslandHomeTheme.songCardArtist
                    color: IslandHomeTheme.songArtistColor
                }
            }
            Row {
                id: bars

                anchors.verticalCenter: parent.verticalCenter
                height: ThemeMetrics.islandSongBarsHeight
                spacing: ThemeMetrics.islandSongBarGap
                Accessible.ignored: true

                Repeater {
                    model: 4

                    Rectangle {
                        required property int index

                        anchors.verticalCenter: parent.verticalCenter
                        width: ThemeMetrics.islandSongBarWidth
                        height: card.face.song.bars[index]
                        radius: width / 2
                        color: card.tint
                    }
                }
            }
            IslandRoundButton {
                id: mixerButton

                anchors.verticalCenter: parent.verticalCenter
                visible: card.face.opensPanels
                symbol: "slider.horizontal.3"
                diameter: IslandHomeTheme.songCardMixer
                help: qsTr("Sound Mixer")
                onClicked: card.face.openMixer()
            }
        }

        IslandTransportRow {
            width: parent.width
            music: card.face.music
            playDiameter: IslandHomeTheme.songCardPlay
            showsPlaylists: card.face.opensPanels
            onPlaylistsRequested: card.face.openPlaylists()
        }
    }
}
