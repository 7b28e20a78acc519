// One tile of the Home grid: the widget's face over its rounded background, which lights while
// the pointer is over a tile that opens something. A click on the tile (outside its own buttons)
// opens it. A widget with a layout of its own (Now Playing's song, or its card when medium; the
// Apps grid; Battery's readings; the Displays sliders; the Up Next and Weather cards; the System
// Monitor's meters, the Clipboard's clips and the Emoji widget's emoji) shows that in place of the
// small layout.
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
    // The Battery widget shows its readings in a layout of its own, for the size of its cell.
    readonly property bool showsBattery: tile.widget === "battery" && tile.face !== null
                                         && (tile.medium ? tile.face.hasMedium === true
                                                         : tile.face.hasSmall === true)
    // The Displays widget shows its sliders once it reads the displays.
    readonly property bool showsDisplays: tile.widget === "displays"
                                          && tile.face.rows !== undefined
    // The Up Next widget is its card in both sizes.
    readonly property bool showsUpNext: tile.widget === "upNext"
                                        && tile.face.cardState !== undefined
    // The Weather widget is its card in both sizes.
    readonly property bool showsWeather: tile.widget === "weather"
                                         && tile.face.cardView !== undefined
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

    // The layout of its own that the tile's widget shows now, or null for the small layout.
    readonly property Component ownLayout: {
        if (showsSong)
            return tile.medium ? songCard : songLayout
        if (showsApps)
            return appsLayout
        if (showsBattery)
            return batteryLayout
        if (showsDisplays)
            return displaysLayout
        if (showsUpNext)
            return upNextCard
        if (showsWeather)
            return weatherCard
        if (showsMeters)
            return metersLayout
        if (showsClips)
            return clipsLayout
        if (showsEmoji)
            return emojiLayout
        return null
    }

    IslandWidgetSmallLayout {
        anchors.fill: parent
        visible: cell.ownLayout === null
        face: cell.tile.face
    }

    Loader {
        anchors.fill: parent
        sourceComponent: cell.ownLayout
    }

    Component {
        id: songLayout
        IslandNowPlayingWidgetLayout {
            face: cell.tile.face
        }
    }

    Component {
        id: songCard
        IslandNowPlayingCard {
            face: cell.tile.face
        }
    }

    Component {
        id: appsLayout
        IslandAppsWidgetLayout {
            face: cell.tile.face
            medium: cell.tile.medium
        }
    }

    Component {
        id: batteryLayout
        IslandBatteryWidgetLayout {
            face: cell.tile.face
            medium: cell.tile.medium
        }
    }

    Component {
        id: displaysLayout
        IslandDisplaysWidgetLayout {
            face: cell.tile.face
            medium: cell.tile.medium
        }
    }

    Component {
        id: upNextCard
        IslandUpNextCard {
            face: cell.tile.face
        }
    }

    Component {
        id: weatherCard
        IslandWeatherCard {
            face: cell.tile.face
        }
    }

    Component {
        id: metersLayout
        IslandSystemMonitorWidgetLayout {
            face: cell.tile.face
            medium: cell.tile.medium
        }
    }

    Component {
        id: clipsLayout
        IslandClipboardWidgetLayout {
            face: cell.tile.face
            medium: cell.tile.medium
        }
    }

    Component {
        id: emojiLayout
        IslandEmojiWidgetLayout {
            face: cell.tile.face
        }
    }
}
