// What a widget shows in its cell, on Home and over the lock screen alike: the shared small layout
// of its face, or, for a widget with a layout of its own (Now Playing's song, or its card when
// medium; the Apps grid; Battery's readings; the Displays sliders; the Up Next and Weather cards;
// the System Monitor's meters, the Clipboard's clips, the Emoji widget's emoji, the Downloads
// widget's files and the Reminders widget's rows when medium), that layout.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: content

    // A tile: widget (its stored name), medium and face.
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
    // The Downloads widget with files to show draws them; else its caption in the small layout.
    readonly property bool showsDownloads: tile.widget === "downloads"
                                           && tile.face.showsFiles === true
    // The Reminders widget lists its reminders at the medium size once connected.
    readonly property bool showsReminders: tile.widget === "reminders" && tile.medium
                                           && tile.face.connected === true

    // The Wallpaper widget shows its picture in the small layout's value place.
    readonly property bool showsWallpaper: tile.widget === "wallpaper"
                                           && tile.face.showsWallpaper === true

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
        if (showsDownloads)
            return downloadsLayout
        if (showsReminders)
            return remindersLayout
        if (showsWallpaper)
            return wallpaperLayout
        return null
    }

    IslandWidgetSmallLayout {
        anchors.fill: parent
        visible: content.ownLayout === null
        face: content.tile.face
    }

    Loader {
        anchors.fill: parent
        sourceComponent: content.ownLayout
    }

    Component {
        id: wallpaperLayout
        IslandWallpaperWidgetLayout {
            face: content.tile.face
        }
    }

    Component {
        id: songLayout
        IslandNowPlayingWidgetLayout {
            face: content.tile.face
        }
    }

    Component {
        id: songCard
        IslandNowPlayingCard {
            face: content.tile.face
        }
    }

    Component {
        id: appsLayout
        IslandAppsWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: batteryLayout
        IslandBatteryWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: displaysLayout
        IslandDisplaysWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: upNextCard
        IslandUpNextCard {
            face: content.tile.face
        }
    }

    Component {
        id: weatherCard
        IslandWeatherCard {
            face: content.tile.face
        }
    }

    Component {
        id: metersLayout
        IslandSystemMonitorWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: clipsLayout
        IslandClipboardWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: downloadsLayout
        IslandDownloadsWidgetLayout {
            face: content.tile.face
            medium: content.tile.medium
        }
    }

    Component {
        id: remindersLayout
        IslandRemindersWidgetLayout {
            face: content.tile.face
        }
    }

    Component {
        id: emojiLayout
        IslandEmojiWidgetLayout {
            face: content.tile.face
        }
    }
}
