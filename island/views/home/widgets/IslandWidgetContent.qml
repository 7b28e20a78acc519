// What a widget shows in its cell, on Home and over the lock screen alike: the shared small layout
// of its face, or, for a widget with a layout of its own (Now Playing's song, or its card when
// medium; the Apps grid; Battery's readings; the Displays sliders; the Up Next and Weather cards;
// the System Monitor's meters, the Clipboard's clips, the Emoji widget's emoji, the Downloads
// widget's files, and the Reminders widget's rows and the Timer's preset lengths when medium),
// that layout.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: content

    // The widget (its stored name), whether its cell is medium, and its face model, each on its
    // own rather than in the tile's map: the map is new each time the tile moves, and a face read
    // out of it would be handed to its layout again, and every binding of the layout evaluated
    // again, each frame the grid moves.
    required property string widget
    required property bool medium
    required property var face
    // The colour the cell's face shows, which scrolling texts fade into at their ends;
    // transparent (no fade) where what lies behind the face is not known, as over the lock screen.
    property color surface: "transparent"
    // False while the cell is out of its page's sight: its layout is made between frames (by the
    // window's incubation controller, where the engine has one), and at once when it comes into
    // sight, so that a page with many tiles draws its first frame with only the tiles it shows.
    property bool inSight: true

    // The Now Playing widget draws a song in a layout of its own.
    readonly property bool showsSong: widget === "nowPlaying" && face.showsSong === true
    // The Apps widget with pinned apps shows their grid.
    readonly property bool showsApps: widget === "apps" && face.hasApps === true
    // The Battery widget shows its readings in a layout of its own, for the size of its cell.
    readonly property bool showsBattery: widget === "battery" && face !== null
                                         && (medium ? face.hasMedium === true
                                                    : face.hasSmall === true)
    // The Displays widget shows its sliders once it reads the displays.
    readonly property bool showsDisplays: widget === "displays" && face.rows !== undefined
    // The Up Next widget is its card in both sizes.
    readonly property bool showsUpNext: widget === "upNext" && face.cardState !== undefined
    // The Weather widget is its card in both sizes.
    readonly property bool showsWeather: widget === "weather" && face.cardView !== undefined
    // The System Monitor, Clipboard and Emoji widgets over their services draw their own.
    readonly property bool showsMeters: widget === "systemMonitor" && face.cpuValue !== undefined
    readonly property bool showsClips: widget === "clipboard" && face.clips !== undefined
    readonly property bool showsEmoji: widget === "emoji" && face.emoji !== undefined
    // The Downloads widget with files to show draws them; else its caption in the small layout.
    readonly property bool showsDownloads: widget === "downloads" && face.showsFiles === true
    // The Reminders widget lists its reminders at the medium size once connected.
    readonly property bool showsReminders: widget === "reminders" && medium
                                           && face.connected === true

    // The medium Timer adds its row of preset lengths.
    readonly property bool showsTimerLengths: widget === "timer" && medium
                                              && face.chips !== undefined

    // The Wallpaper widget shows its picture in the small layout's value place.
    readonly property bool showsWallpaper: widget === "wallpaper" && face.showsWallpaper === true

    // The layout of its own that the tile's widget shows now, or null for the small layout.
    readonly property Component ownLayout: {
        if (showsSong)
            return medium ? songCard : songLayout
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
        if (showsTimerLengths)
            return timerLayout
        if (showsWallpaper)
            return wallpaperLayout
        return null
    }

    // One layout is made: the widget's own, or the small layout.
    Loader {
        anchors.fill: parent
        asynchronous: !content.inSight
        sourceComponent: content.ownLayout !== null ? content.ownLayout : smallLayout
    }

    Component {
        id: smallLayout
        IslandWidgetSmallLayout {
            face: content.face
        }
    }

    Component {
        id: timerLayout
        IslandTimerWidgetLayout {
            face: content.face
        }
    }

    Component {
        id: wallpaperLayout
        IslandWallpaperWidgetLayout {
            face: content.face
        }
    }

    Component {
        id: songLayout
        IslandNowPlayingWidgetLayout {
            face: content.face
            surface: content.surface
        }
    }

    Component {
        id: songCard
        IslandNowPlayingCard {
            face: content.face
            surface: content.surface
        }
    }

    Component {
        id: appsLayout
        IslandAppsWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: batteryLayout
        IslandBatteryWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: displaysLayout
        IslandDisplaysWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: upNextCard
        IslandUpNextCard {
            face: content.face
        }
    }

    Component {
        id: weatherCard
        IslandWeatherCard {
            face: content.face
        }
    }

    Component {
        id: metersLayout
        IslandSystemMonitorWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: clipsLayout
        IslandClipboardWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: downloadsLayout
        IslandDownloadsWidgetLayout {
            face: content.face
            medium: content.medium
        }
    }

    Component {
        id: remindersLayout
        IslandRemindersWidgetLayout {
            face: content.face
        }
    }

    Component {
        id: emojiLayout
        IslandEmojiWidgetLayout {
            face: content.face
        }
    }
}
