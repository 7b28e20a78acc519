// The transport row of the island's music views: shuffle, previous, play/pause on a disc
// `playDiameter` across, next and repeat, each calling the music model (which changes what it
// shows at once and then tells the player), and where the host asks for it the button of the
// player's playlists; without a song there is nothing to control, and the row is disabled. The
// buttons spread across the width the host gives the row, at least 4 apart.
// `music` is an IslandMusicPageModel.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: row

    required property IslandMusicPageModel music
    property real playDiameter: IslandMusicTheme.play
    // After repeat, the button of the player's playlists (where it lists them), which asks its
    // host to open their panel.
    property bool showsPlaylists: false
    signal playlistsRequested()

    height: playDiameter
    spacing: 0
    enabled: music.playing

    component Gap: Item {
        Layout.fillWidth: true
        Layout.minimumWidth: IslandMusicTheme.transportMinimumGap
        Layout.preferredWidth: IslandMusicTheme.transportMinimumGap
    }

    IslandIconButton {
        symbol: "shuffle"
        isOn: row.music.shuffle
        help: qsTr("Shuffle")
        onClicked: row.music.toggleShuffle()
    }
    Gap {}
    IslandIconButton {
        symbol: "backward.fill"
        size: 16
        help: qsTr("Previous")
        onClicked: row.music.previous()
    }
    Gap {}
    IslandButton {
        id: playButton

        kind: IslandButtonStyle.Tool
        Accessible.name: row.music.playHelp
        onClicked: row.music.togglePlayPause()

        HoverToolTip {
            control: playButton
            hovering: playButton.hovered
            text: row.music.playHelp
        }

        contentItem: Rectangle {
            implicitWidth: row.playDiameter
            implicitHeight: row.playDiameter
            radius: width / 2
            color: IslandMusicTheme.playDisc

            IslandSymbol {
                anchors.centerIn: parent
                symbol: row.music.playSymbol
                size: row.playDiameter * 0.45
                color: ThemeColours.islandText
            }
        }
    }
    Gap {}
    IslandIconButton {
        symbol: "forward.fill"
        size: 16
        help: qsTr("Next")
        onClicked: row.music.next()
    }
    Gap {}
    IslandIconButton {
        symbol: row.music.repeatSymbol
        isOn: row.music.repeatOn
        help: qsTr("Repeat")
        onClicked: row.music.cycleRepeatMode()
    }
    // The player's playlists, where it lists them: on while their panel is open.
    Gap {
        visible: playlistsButton.visible
    }
    IslandIconButton {
        id: playlistsButton

        visible: row.showsPlaylists && row.music.offersPlaylists
        symbol: "music.note.list"
        size: 14
        isOn: row.music.playlistsOpen ? true : undefined
        help: qsTr("Playlists")
        onClicked: row.playlistsRequested()
    }
}
