// The transport row of the island's music views: shuffle, previous, play/pause on a disc
// `playDiameter` across, next and repeat, each calling the music model (which changes what it
// shows at once and then tells the player), and where the host asks for it the button of the
// player's playlists; without a song there is nothing to control, and the row is disabled.
// `music` is an IslandMusicPageModel.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: row

    required property IslandMusicPageModel music
    property real playDiameter: IslandMusicTheme.play
    // After repeat, the button of the player's playlists (where it lists them), which asks its
    // host to open their panel.
    property bool showsPlaylists: false
    signal playlistsRequested()

    height: playDiameter
    spacing: ThemeMetrics.spacingL
    enabled: music.playing

    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        symbol: "shuffle"
        isOn: row.music.shuffle
        help: qsTr("Shuffle")
        onClicked: row.music.toggleShuffle()
    }
    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        symbol: "backward.fill"
        size: 16
        help: qsTr("Previous")
        onClicked: row.music.previous()
    }
    IslandButton {
        anchors.verticalCenter: parent.verticalCenter
        kind: IslandButtonStyle.Tool
        Accessible.name: row.music.playHelp
        onClicked: row.music.togglePlayPause()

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
    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        symbol: "forward.fill"
        size: 16
        help: qsTr("Next")
        onClicked: row.music.next()
    }
    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        symbol: row.music.repeatSymbol
        isOn: row.music.repeatOn
        help: qsTr("Repeat")
        onClicked: row.music.cycleRepeatMode()
    }
    // The player's playlists, where it lists them: on while their panel is open.
    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        visible: row.showsPlaylists && row.music.offersPlaylists
        symbol: "music.note.list"
        size: 14
        isOn: row.music.playlistsOpen ? true : undefined
        help: qsTr("Playlists")
        onClicked: row.playlistsRequested()
    }
}
