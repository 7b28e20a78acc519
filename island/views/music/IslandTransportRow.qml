// The transport row of the island's music views: shuffle, previous, play/pause on a disc
// `playDiameter` across, next and repeat, each calling the music model (which changes what it
// shows at once and then tells the player); without a song there is nothing to control, and the
// row is disabled. `music` is an IslandMusicPageModel.
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: row

    required property IslandMusicPageModel music
    property real playDiameter: IslandMusicTheme.play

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
}
