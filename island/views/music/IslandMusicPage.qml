// The island's Music page: the song playing with its artwork and the Sound Mixer button, the
// position bar (dragged to seek), the transport row (shuffle, previous, play/pause, next, repeat),
// the button that brings the player forward and the player's volume, and at the right the song's
// synced lyrics; "Nothing playing" while no player plays a song. `viewModel` is the island's
// content view model, whose `music` is the page's model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    property var viewModel: null
    readonly property IslandMusicPageModel music: viewModel !== null ? viewModel.music : null

    onMusicChanged: if (music !== null) music.setShown(true)
    Component.onDestruction: if (music !== null) music.setShown(false)

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacingM
        visible: page.music !== null && !page.music.playing

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "music.note"
            size: Theme.islandMusicIdleGlyph
            color: Theme.islandMusicIdleGlyphColour
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Nothing playing")
            textFormat: Text.PlainText
            font.pixelSize: Theme.islandMusicIdleFont
            font.weight: Font.DemiBold
            color: Theme.islandMusicIdleText
        }
    }

    Column {
        x: Theme.islandMusicInset
        y: Theme.islandMusicTop
        width: Theme.islandMusicColumn
        spacing: Theme.islandMusicGap
        visible: page.music !== null && page.music.playing

        Row {
            width: parent.width
            height: Theme.islandMusicArtwork
            spacing: Theme.spacingL

            Loader {
                width: Theme.islandMusicArtwork
                height: Theme.islandMusicArtwork
                active: page.music !== null

                sourceComponent: IslandArtwork {
                    radius: Theme.islandMusicArtworkRadius
                    glyphSize: Theme.islandMusicArtworkGlyph
                    image: page.music.artwork
                    hasImage: page.music.hasArtwork
                }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - Theme.islandMusicArtwork - mixerButton.width -
                       2 * Theme.spacingL
                spacing: Theme.spacingXxs

                IslandMarqueeText {
                    width: parent.width
                    text: page.music !== null ? page.music.title : ""
                    size: Theme.islandMusicTitleFont
                    weight: Font.DemiBold
                    fadeColor: Theme.islandFill
                }
                IslandMarqueeText {
                    width: parent.width
                    text: page.music !== null ? page.music.artist : ""
                    size: Theme.islandMusicArtistFont
                    color: Theme.islandTextSecondary
                    fadeColor: Theme.islandFill
                }
            }
            IslandRoundButton {
                id: mixerButton

                anchors.verticalCenter: parent.verticalCenter
                symbol: "slider.horizontal.3"
                diameter: Theme.islandMusicPeekButton
                isOn: page.music !== null && page.music.mixerOpen
                help: qsTr("Sound Mixer")
                onClicked: page.music.toggleMixer()
            }
        }

        Slider {
            id: position

            width: parent.width
            from: 0
            to: 1
            enabled: page.music !== null && page.music.seekable
            value: page.music !== null ? page.music.progress : 0
            Accessible.name: qsTr("Position")
            onMoved: if (!pressed) page.music.seekToFraction(value)
            onPressedChanged: if (!pressed) page.music.seekToFraction(value)
        }

        Item {
            width: parent.width
            height: elapsed.height

            Text {
                id: elapsed

                text: page.music !== null ? page.music.elapsed : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandMusicTimeFont
                color: Theme.islandTextSecondary
            }
            Text {
                anchors.right: parent.right
                text: page.music !== null ? page.music.remaining : ""
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandMusicTimeFont
                color: Theme.islandTextSecondary
            }
        }

        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: page.music !== null

            sourceComponent: IslandTransportRow {
                music: page.music
            }
        }

        Row {
            width: parent.width
            spacing: Theme.spacingL

            IslandIconButton {
                id: revealButton

                anchors.verticalCenter: parent.verticalCenter
                symbol: "arrow.up.forward.app"
                size: 13
                help: page.music !== null ? page.music.revealHelp : ""
                onClicked: page.music.revealInPlayer()
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "speaker.wave.1.fill"
                size: Theme.islandMusicTimeFont
                color: Theme.islandTextSecondary
                Accessible.ignored: true
            }
            Slider {
                width: parent.width - Theme.islandMusicTimeFont - revealButton.width -
                       2 * Theme.spacingL
                from: 0
                to: 1
                value: page.music !== null ? page.music.volume : 0
                Accessible.name: qsTr("Music Volume")
                onMoved: page.music.setVolume(value)
            }
        }
    }

    Loader {
        x: Theme.islandMusicInset * 2 + Theme.islandMusicColumn
        y: Theme.islandMusicTop
        width: Math.max(0, page.width - x - Theme.islandMusicInset)
        height: Math.max(0, page.height - 2 * Theme.islandMusicTop)
        active: page.music !== null && page.music.playing

        sourceComponent: IslandLyrics {
            lyrics: page.music.lyrics
        }
    }

    // While the sound mixer is open, a click anywhere beside its card closes it.
    MouseArea {
        anchors.fill: parent
        visible: mixerCard.visible
        Accessible.ignored: true
        onClicked: page.music.toggleMixer()
    }

    // The sound mixer's card hangs under the button that opened it, pointing at it, kept inside
    // the page.
    IslandPanelCard {
        id: mixerCard

        // Read as the card opens, once the page is laid out.
        readonly property point button: visible ? mixerButton.mapToItem(page, 0, 0)
                                                : Qt.point(0, 0)
        readonly property var place: page.music !== null
                                     ? page.music.placeMixer(button.x, button.y, mixerButton.width,
                                                             mixerButton.height, page.width,
                                                             page.height, width,
                                                             mixerLoader.height +
                                                             2 * Theme.islandPopoutPadding)
                                     : null

        x: place !== null ? place.x : 0
        y: place !== null ? place.y : 0
        width: Theme.islandMixerCard
        pointsUp: place !== null && place.pointsUp
        pointerX: place !== null ? place.pointerX : width / 2
        showsPointer: place !== null && place.showsPointer
        visible: page.music !== null && page.music.playing && page.music.mixerOpen

        Loader {
            id: mixerLoader

            width: parent.width
            active: page.music !== null && page.music.playing && page.music.mixerOpen

            sourceComponent: IslandSoundMixer {
                mixer: page.music.mixer
                accent: page.music.accent
            }
        }
    }
}
