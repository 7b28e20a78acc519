// The island's Music page: the song playing with its artwork (a small music badge at its corner,
// the two casting a soft shadow), level bars in the artwork's accent and the Sound Mixer button,
// the position bar (dragged to seek), the transport row (shuffle, previous, play/pause, next,
// repeat), the button of the player's playlists (where it lists them, their card standing over
// it), the button that brings the player forward and the player's volume, and at the right
// the song's synced lyrics; "Nothing playing" while no player plays a song. The page stands on
// its artwork blurred under a dark veil (a faint white without artwork), reaching to the island's
// sides and bottom. `viewModel` is the island's content view model, whose `music` is the page's
// model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    property var viewModel: null
    readonly property IslandMusicPageModel music: viewModel !== null ? viewModel.music : null

    // The position ticks only while the page is on screen: the open island makes its content
    // ahead of the open, while the pointer rests on it, and keeps it as it folds, out of sight.
    onMusicChanged: if (music !== null) music.setShown(visible)
    onVisibleChanged: if (music !== null) music.setShown(visible)
    Component.onDestruction: if (music !== null) music.setShown(false)

    // The backdrop, behind everything else and taking no clicks.
    Loader {
        x: -IslandMusicTheme.backdropSide
        width: page.width + 2 * IslandMusicTheme.backdropSide
        height: page.height + IslandMusicTheme.backdropBelow
        active: page.music !== null

        sourceComponent: Item {
            BlurredPicture {
                anchors.fill: parent
                visible: page.music.hasArtwork
                image: page.music.artwork
                radius: IslandMusicTheme.backdropBlur
                opacity: IslandMusicTheme.backdropOpacity
            }
            Rectangle {
                anchors.fill: parent
                color: page.music.hasArtwork ? IslandMusicTheme.backdropVeil
                                             : IslandMusicTheme.backdropPlain
            }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingM
        visible: page.music !== null && !page.music.playing

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "music.note"
            size: IslandMusicTheme.idleGlyph
            color: IslandMusicTheme.idleGlyphColour
            Accessible.ignored: true
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Nothing playing")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandMusicTheme.idleFont
            font.weight: Font.DemiBold
            color: ThemeColours.islandMusicIdleText
        }
        IslandCapsuleButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: page.music !== null && page.music.canStartPlayer
            title: qsTr("Open Music Player")
            onClicked: page.music.startPlayer()
        }
    }

    Column {
        x: IslandMusicTheme.inset
        y: IslandMusicTheme.top
        width: IslandMusicTheme.column
        spacing: IslandMusicTheme.gap
        visible: page.music !== null && page.music.playing

        Row {
            width: parent.width
            height: IslandMusicTheme.artwork
            spacing: ThemeMetrics.spacingL

            // The artwork with its badge over their shadow.
            Item {
                width: IslandMusicTheme.artwork
                height: IslandMusicTheme.artwork

                SoftShadow {
                    x: -margin
                    y: -margin + IslandMusicTheme.artworkShadowY
                    shapeWidth: parent.width
                    shapeHeight: parent.height
                    cornerRadius: IslandMusicTheme.artworkRadius
                    radius: IslandMusicTheme.artworkShadowRadius
                    color: IslandMusicTheme.artworkShadow
                }
                Loader {
                    anchors.fill: parent
                    active: page.music !== null

                    sourceComponent: IslandArtwork {
                        radius: IslandMusicTheme.artworkRadius
                        glyphSize: IslandMusicTheme.artworkGlyph
                        image: page.music.artwork
                        hasImage: page.music.hasArtwork
                    }
                }
                Rectangle {
                    x: parent.width - width - IslandMusicTheme.badgeInset
                    y: parent.height - height - IslandMusicTheme.badgeInset
                    width: IslandMusicTheme.badge
                    height: IslandMusicTheme.badge
                    radius: IslandMusicTheme.badgeRadius
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: IslandMusicTheme.badgeTop
                        }
                        GradientStop {
                            position: 1
                            color: IslandMusicTheme.badgeFill
                        }
                    }
                    Accessible.ignored: true

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "music.note"
                        size: IslandMusicTheme.badgeGlyph
                        weight: Font.Bold
                        color: ThemeColours.islandText
                        Accessible.ignored: true
                    }
                }
            }
            // The titles scroll without end fades: they stand on the blurred artwork, which no
            // single fade colour matches.
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - IslandMusicTheme.artwork - titlesGap.width - bars.width -
                       mixerButton.width - 4 * ThemeMetrics.spacingL
                spacing: ThemeMetrics.spacingXxs

                IslandMarqueeText {
                    width: parent.width
                    text: page.music !== null ? page.music.title : ""
                    size: ThemeType.islandMusicTitleFont
                    weight: Font.DemiBold
                }
                IslandMarqueeText {
                    width: parent.width
                    text: page.music !== null ? page.music.artist : ""
                    size: IslandMusicTheme.artistFont
                    color: ThemeColours.islandTextSecondary
                }
            }
            // The least room between the titles and the bars.
            Item {
                id: titlesGap

                width: IslandMusicTheme.headerGap
                height: 1
            }
            // The song strip's bars, dancing while the song plays, in the artwork's accent.
            IslandLevelBars {
                id: bars

                anchors.verticalCenter: parent.verticalCenter
                width: IslandMusicTheme.songBarsWidth
                height: ThemeMetrics.islandSongBarsHeight
                song: page.music !== null ? page.music.levels : null
                barWidth: ThemeMetrics.islandSongBarWidth
                gap: ThemeMetrics.islandSongBarGap
                color: page.music !== null ? page.music.accent : IslandMusicTheme.songTint
                Accessible.ignored: true
            }
            IslandRoundButton {
                id: mixerButton

                anchors.verticalCenter: parent.verticalCenter
                symbol: "slider.horizontal.3"
                diameter: IslandMusicTheme.peekButton
                isOn: page.music !== null && page.music.mixerOpen
                help: qsTr("Sound Mixer")
                onClicked: page.music.toggleMixer()
            }
        }

        // The position: the bar, dragged to seek once it is let go, over the times played and
        // left.
        Column {
            width: parent.width
            spacing: IslandMusicTheme.progressGap

            IslandDragBar {
                width: parent.width
                height: IslandControlsTheme.dragBarPosition
                value: page.music !== null ? page.music.progress : 0
                tint: page.music !== null ? page.music.accent : ThemeColours.islandText
                interactive: page.music !== null && page.music.seekable
                continuous: false
                label: qsTr("Position")
                onChangeRequested: fraction => page.music.seekToFraction(fraction)
            }
            Item {
                width: parent.width
                height: elapsed.height

                Text {
                    id: elapsed

                    text: page.music !== null ? page.music.elapsed : ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandMusicTheme.timeFont
                    font.weight: Font.Medium
                    color: IslandMusicTheme.timeText
                }
                Text {
                    anchors.right: parent.right
                    text: page.music !== null ? page.music.remaining : ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandMusicTheme.timeFont
                    font.weight: Font.Medium
                    color: IslandMusicTheme.timeText
                }
            }
        }

        Loader {
            width: parent.width
            active: page.music !== null

            sourceComponent: IslandTransportRow {
                music: page.music
            }
        }

        Row {
            width: parent.width
            spacing: ThemeMetrics.spacingL

            // The player's playlists, where it lists them: on while their card is open.
            IslandIconButton {
                id: playlistsButton

                anchors.verticalCenter: parent.verticalCenter
                visible: page.music !== null && page.music.offersPlaylists
                symbol: "music.note.list"
                size: 14
                isOn: page.music !== null && page.music.playlistsOpen ? true : undefined
                help: qsTr("Playlists")
                onClicked: page.music.togglePlaylists()
            }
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
                size: IslandMusicTheme.speakerGlyph
                color: IslandMusicTheme.speaker
                Accessible.ignored: true
            }
            IslandDragBar {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - IslandMusicTheme.speakerGlyph - revealButton.width -
                       (playlistsButton.visible ? playlistsButton.width + ThemeMetrics.spacingL
                                                : 0) - 2 * ThemeMetrics.spacingL
                height: IslandControlsTheme.dragBarVolume
                value: page.music !== null ? page.music.volume : 0
                tint: page.music !== null ? page.music.accent : ThemeColours.islandText
                label: qsTr("Music Volume")
                onChangeRequested: fraction => page.music.setVolume(fraction)
            }
        }
    }

    Loader {
        x: IslandMusicTheme.inset + IslandMusicTheme.column + IslandMusicTheme.columnGap
        y: IslandMusicTheme.top
        width: Math.max(0, page.width - x - IslandMusicTheme.inset)
        height: Math.max(0, page.height - 2 * IslandMusicTheme.top)
        active: page.music !== null && page.music.playing

        sourceComponent: IslandLyrics {
            lyrics: page.music.lyrics
        }
    }

    // While a side panel is open, a click anywhere beside its card closes it.
    MouseArea {
        anchors.fill: parent
        visible: mixerCard.open || playlistsCard.open
        Accessible.ignored: true
        onClicked: mixerCard.open ? page.music.toggleMixer() : page.music.togglePlaylists()
    }

    // The sound mixer's card hangs under the button that opened it, pointing at it, kept inside
    // the page. The cards fade in and out on the island's spring.
    IslandPanelCard {
        id: mixerCard

        readonly property bool open: page.music !== null && page.music.playing
                                     && page.music.mixerOpen

        // Read as the card opens, once the page is laid out.
        readonly property point button: visible ? mixerButton.mapToItem(page, 0, 0)
                                                : Qt.point(0, 0)
        readonly property var place: page.music !== null
                                     ? page.music.placeMixer(button.x, button.y, mixerButton.width,
                                                             mixerButton.height, page.width,
                                                             page.height, width,
                                                             IslandMusicTheme.mixerCardHeight)
                                     : null

        x: place !== null ? place.x : 0
        y: place !== null ? place.y : 0
        width: IslandMusicTheme.mixerCard
        height: IslandMusicTheme.mixerCardHeight + pointerHeight
        pointsUp: place !== null && place.pointsUp
        pointerX: place !== null ? place.pointerX : width / 2
        showsPointer: place !== null && place.showsPointer
        opacity: open ? 1 : 0
        visible: opacity > 0
        enabled: open
        menuShown: open

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandSpring.duration
                easing: ThemeMotion.islandSpring.easing
            }
        }

        Loader {
            id: mixerLoader

            width: parent.width
            active: mixerCard.visible

            sourceComponent: IslandSoundMixer {
                mixer: page.music.mixer
                accent: page.music.accent
            }
        }
    }

    // The playlists' card stands over the button that opened it, pointing down at it, kept
    // inside the page; a click on it stays on it.
    IslandPanelCard {
        id: playlistsCard

        readonly property bool open: page.music !== null && page.music.playing
                                     && page.music.playlistsOpen

        readonly property point button: visible ? playlistsButton.mapToItem(page, 0, 0)
                                                : Qt.point(0, 0)
        readonly property var place: page.music !== null
                                     ? page.music.placePlaylists(button.x, button.y,
                                                                 playlistsButton.width,
                                                                 playlistsButton.height,
                                                                 page.width, page.height, width,
                                                                 IslandMusicTheme.playlistsCardHeight)
                                     : null

        x: place !== null ? place.x : 0
        y: place !== null ? place.y : 0
        width: IslandMusicTheme.playlistsCard
        pointsUp: false
        pointerX: place !== null ? place.pointerX : width / 2
        showsPointer: place !== null && place.showsPointer
        opacity: open ? 1 : 0
        visible: opacity > 0
        enabled: open
        menuShown: open

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandSpring.duration
                easing: ThemeMotion.islandSpring.easing
            }
        }

        MouseArea {
            width: parent.width
            height: playlistsLoader.height
            Accessible.ignored: true
        }
        Loader {
            id: playlistsLoader

            width: parent.width
            active: playlistsCard.visible

            // The card keeps its height in every state, the list taking what the title leaves.
            sourceComponent: IslandPlaylistPicker {
                picker: page.music.playlists
                listHeight: IslandMusicTheme.playlistsCardHeight
                            - 2 * ThemeMetrics.islandPopoutPadding - titleHeight
            }
        }
    }
}
