// The music peek: the song strip against the screen edge and, hanging 10 points from it, a card
// 14 in at the sides: the artwork beside the song's title and artist (scrolling when they are too
// long) and the Sound Mixer button; the position bar (dragged to seek) with the times played and
// left; the transport row, with the button of the player's playlists where it lists them. The
// sound mixer or the playlists, when open, sit on the side of the card away from the edge, so
// that the card grows away from the screen's edge. A click elsewhere on the card
// opens the island.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel (or a picture's stand-in), handed over by the slot once the peek is
    // made: its song, timer, downloadActivity, content.music, actions, attachedAtTop and
    // peekStripHeight are read.
    property var viewModel: null

    // The sound mixer while it is open, `gap` from the controls above (`below`) or under it.
    component MixerSection: Item {
        id: section

        required property IslandMusicPageModel music
        property bool shown: false
        property bool below: true

        width: parent.width
        height: shown ? mixer.height + IslandMusicTheme.peekGap : 0
        visible: shown

        Loader {
            id: mixer

            y: section.below ? IslandMusicTheme.peekGap : 0
            width: parent.width
            active: section.shown

            sourceComponent: IslandSoundMixer {
                mixer: section.music.mixer
                accent: section.music.accent
            }
        }
    }

    // The player's playlists while their panel is open, placed as the mixer is.
    component PlaylistsSection: Item {
        id: listSection

        required property IslandMusicPageModel music
        property bool shown: false
        property bool below: true

        width: parent.width
        height: shown ? picker.height + IslandMusicTheme.peekGap : 0
        visible: shown

        // A click on the panel's empty room stays on it: it neither opens the island nor
        // closes the panel.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
        Loader {
            id: picker

            y: listSection.below ? IslandMusicTheme.peekGap : 0
            width: parent.width
            active: listSection.shown

            sourceComponent: IslandPlaylistPicker {
                picker: listSection.music.playlists
                listHeight: IslandMusicTheme.playlistsPeekList
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null && peek.viewModel.song !== null &&
                peek.viewModel.content !== null && peek.viewModel.content.music !== null

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property IslandMusicPageModel music: peek.viewModel.content.music

            atBottom: !peek.viewModel.attachedAtTop
            Component.onCompleted: music.setPeeking(true)
            Component.onDestruction: music.setPeeking(false)
            gap: IslandMusicTheme.peekGap
            strip: IslandSongStrip {
                width: stack.width
                height: peek.viewModel.peekStripHeight
                song: peek.viewModel.song
                timer: peek.viewModel.timer ?? null
                downloads: peek.viewModel.downloadActivity ?? null
            }
            content: Item {
                width: stack.width
                height: card.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Open the Island")
                Accessible.onPressAction: peek.viewModel.actions.expandIsland()

                // Under the controls, so that they keep their own clicks.
                TapHandler {
                    onTapped: peek.viewModel.actions.expandIsland()
                }

                Column {
                    id: card

                    x: IslandMusicTheme.peekInset
                    width: parent.width - 2 * x

                    MixerSection {
                        music: stack.music
                        shown: stack.atBottom && stack.music.mixerOpen
                        below: false
                    }
                    PlaylistsSection {
                        music: stack.music
                        shown: stack.atBottom && stack.music.playlistsOpen
                        below: false
                    }

                    Row {
                        width: parent.width
                        height: IslandMusicTheme.artwork
                        spacing: ThemeMetrics.spacingL

                        IslandArtwork {
                            width: IslandMusicTheme.artwork
                            height: IslandMusicTheme.artwork
                            radius: IslandMusicTheme.artworkRadius
                            glyphSize: IslandMusicTheme.peekGlyph
                            image: stack.music.artwork
                            hasImage: stack.music.hasArtwork
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - IslandMusicTheme.artwork - mixerButton.width -
                                   2 * parent.spacing
                            spacing: ThemeMetrics.spacingXxs

                            IslandMarqueeText {
                                width: parent.width
                                text: stack.music.title
                                size: IslandMusicTheme.peekTitleFont
                                weight: Font.DemiBold
                                fadeColor: ThemeColours.islandFill
                            }
                            IslandMarqueeText {
                                width: parent.width
                                text: stack.music.artist
                                size: IslandMusicTheme.artistFont
                                color: IslandMusicTheme.peekArtist
                                fadeColor: ThemeColours.islandFill
                            }
                        }
                        IslandRoundButton {
                            id: mixerButton

                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "slider.horizontal.3"
                            diameter: IslandMusicTheme.peekButton
                            isOn: stack.music.mixerOpen
                            help: qsTr("Sound Mixer")
                            onClicked: stack.music.toggleMixer()
                        }
                    }

                    Item {
                        width: parent.width
                        height: IslandMusicTheme.peekBarTop
                    }
                    IslandDragBar {
                        width: parent.width
                        height: IslandControlsTheme.dragBarPosition
                        value: stack.music.progress
                        tint: stack.music.accent
                        interactive: stack.music.seekable
                        continuous: false
                        label: qsTr("Position")
                        onChangeRequested: fraction => stack.music.seekToFraction(fraction)
                    }
                    Item {
                        width: parent.width
                        height: IslandMusicTheme.progressGap
                    }
                    Item {
                        width: parent.width
                        height: elapsed.height

                        Text {
                            id: elapsed

                            text: stack.music.elapsed
                            textFormat: Text.PlainText
                            font.pixelSize: IslandMusicTheme.timeFont
                            font.weight: Font.Medium
                            color: IslandMusicTheme.timeText
                        }
                        Text {
                            anchors.right: parent.right
                            text: stack.music.remaining
                            textFormat: Text.PlainText
                            font.pixelSize: IslandMusicTheme.timeFont
                            font.weight: Font.Medium
                            color: IslandMusicTheme.timeText
                        }
                    }
                    Item {
                        width: parent.width
                        height: IslandMusicTheme.peekRowTop
                    }
                    IslandTransportRow {
                        width: parent.width
                        music: stack.music
                        showsPlaylists: true
                        onPlaylistsRequested: stack.music.togglePlaylists()
                    }

                    MixerSection {
                        music: stack.music
                        shown: !stack.atBottom && stack.music.mixerOpen
                    }
                    PlaylistsSection {
                        music: stack.music
                        shown: !stack.atBottom && stack.music.playlistsOpen
                    }
                }
            }
        }
    }
}
