// One tile of the Home grid: the widget's face over its rounded background, which lights while
// the pointer is over a tile that opens something. A click on the tile (outside its own buttons)
// opens it. The Now Playing widget shows its song in a layout of its own, and so do the Apps
// widget its apps, the System Monitor widget its meters, the Clipboard widget its clips and the
// Emoji widget its emoji.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: cell

    // One of IslandHomePageModel.tiles.
    required property var tile

    // The Now Playing widget draws a song in a layout of its own.
    readonly property bool showsSong: tile.widget === "nowPlaying" && tile.face.showsSong === true
    // The Apps widget with pinned apps shows their grid.
    readonly property bool showsApps: tile.widget === "apps" && tile.face.hasApps === true
    // The System Monitor, Clipboard and Emoji widgets over their services draw their own.
    readonly property bool showsMeters: tile.widget === "systemMonitor"
                                        && tile.face.cpuValue !== undefined
    readonly property bool showsClips: tile.widget === "clipboard" && tile.face.clips !== undefined
    readonly property bool showsEmoji: tile.widget === "emoji" && tile.face.emoji !== undefined

    signal open

    Accessible.role: Accessible.Grouping
    Accessible.name: tile.title

    IslandWidgetBackground {
        anchors.fill: parent
        lit: cell.tile.opens && pointer.containsMouse
    }

    MouseArea {
        id: pointer

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: cell.tile.opens ? Qt.PointingHandCursor : Qt.ArrowCursor
        Accessible.ignored: true
        onClicked: if (cell.tile.opens) cell.open()
    }

    // A tile that opens something presses for assistive tools as a click does; one that keeps
    // its controls inside offers no press of its own.
    Loader {
        anchors.fill: parent
        active: cell.tile.opens
        sourceComponent: Item {
            Accessible.role: Accessible.Button
            Accessible.name: cell.tile.title
            Accessible.onPressAction: cell.open()
        }
    }

    IslandWidgetSmallLayout {
        anchors.fill: parent
        visible: !cell.showsSong && !cell.showsApps && !cell.showsMeters && !cell.showsClips
                 && !cell.showsEmoji
        face: cell.tile.face
    }

    Loader {
        anchors.fill: parent
        active: cell.showsSong
        sourceComponent: Component {
            IslandNowPlayingWidgetLayout {
                face: cell.tile.face
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: cell.showsApps
        sourceComponent: Component {
            IslandAppsWidgetLayout {
                face: cell.tile.face
                medium: cell.tile.medium
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: cell.showsMeters
        sourceComponent: Component {
            IslandSystemMonitorWidgetLayout {
                face: cell.tile.face
                medium: cell.tile.medium
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: cell.showsClips
        sourceComponent: Component {
            IslandClipboardWidgetLayout {
                face: cell.tile.face
                medium: cell.tile.medium
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: cell.showsEmoji
        sourceComponent: Component {
            IslandEmojiWidgetLayout {
                face: cell.tile.face
            }
        }
    }
}
