// The song strip: at the leading end the artwork (a music-note glyph while the song has none)
// inside a thin ring that fills clockwise from twelve o'clock as the song plays; at the trailing
// end a running timer's ring, else the downloads' ring while they show at the top of the screen,
// else four level bars that dance while music plays and stand as dots while it is paused (the
// song's ring and the bars take the artwork's accent). The trailing end cross-fades as that
// changes, each of the three fading in and out over 0.2 s. The song's ring and the bars move only
// at their model's looks (the ring once a second, the bars six times a second), with nothing eased
// in between: an eased look redraws the strip every frame, for a ring whose end moves by well
// under a pixel a second. The middle stays empty for the top of the screen. Assistive tools read
// it as one element named by the song. `song` is the song strip model; `timer` and `downloads`
// the timer's view model and the downloads' activity, where the host has them.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandSongStripModel song
    property IslandTimerViewModel timer: null
    property IslandDownloadActivityModel downloads: null
    readonly property real diameter: song.ringDiameter(height)
    readonly property color tint: song.hasAccent ? song.accent : IslandMusicTheme.songTint
    readonly property int trailingEnd: song.trailingEnd(
        timer !== null ? timer.standing : IslandTimerViewModel.Off,
        downloads !== null && downloads.onRidud)

    // One of the trailing end's three, standing 10 in from the trailing edge, there while it is
    // `shown`.
    component TrailingItem: Item {
        required property bool shown

        x: parent.width - IslandMusicTheme.songInset - width
        anchors.verticalCenter: parent.verticalCenter
        opacity: shown ? 1 : 0
        visible: opacity > 0
        enabled: shown

        Behavior on opacity {
            NumberAnimation {
                duration: IslandMusicTheme.songEndFade
                easing.type: Easing.InOutQuad
            }
        }
    }

    Accessible.role: Accessible.StaticText
    Accessible.name: song.name

    onTrailingEndChanged: song.setBarsShown(trailingEnd === IslandSongStripModel.LevelBars)
    Component.onCompleted: {
        song.setBarsShown(trailingEnd === IslandSongStripModel.LevelBars)
        song.setShown(true)
    }
    Component.onDestruction: song.setShown(false)

    Item {
        id: artwork

        x: IslandMusicTheme.songInset
        anchors.verticalCenter: parent.verticalCenter
        width: strip.diameter
        height: strip.diameter

        // One small picture of the ring, drawn again when its end has visibly moved.
        IslandProgressRing {
            anchors.fill: parent
            fraction: strip.song.progress
            lineWidth: IslandMusicTheme.songRingLine
            color: strip.tint
            trackColor: IslandMusicTheme.songRingTrack
            Accessible.ignored: true
        }

        IslandArtwork {
            anchors.centerIn: parent
            width: Math.max(0, strip.diameter - 2 * IslandMusicTheme.songRingGap)
            height: width
            radius: width / 2
            image: strip.song.artwork
            hasImage: strip.song.hasArtwork
        }
    }

    TrailingItem {
        shown: strip.trailingEnd === IslandSongStripModel.TimerRing
        width: strip.diameter
        height: strip.diameter

        Loader {
            anchors.fill: parent
            active: strip.timer !== null

            sourceComponent: IslandTimerRing {
                timer: strip.timer
                diameter: strip.diameter
                Accessible.ignored: true
            }
        }
    }

    TrailingItem {
        shown: strip.trailingEnd === IslandSongStripModel.DownloadRing
        width: strip.diameter
        height: strip.diameter

        Loader {
            anchors.fill: parent
            active: strip.downloads !== null

            sourceComponent: IslandDownloadRing {
                activity: strip.downloads
                diameter: strip.diameter
                lineWidth: IslandMusicTheme.songRingLine
            }
        }
    }

    // One small picture of the four bars, drawn again at each of the model's looks, which it
    // follows from the model itself.
    TrailingItem {
        shown: strip.trailingEnd === IslandSongStripModel.LevelBars
        width: IslandMusicTheme.songBarsWidth
        height: ThemeMetrics.islandSongBarsHeight

        IslandLevelBars {
            anchors.fill: parent
            song: strip.song
            barWidth: ThemeMetrics.islandSongBarWidth
            gap: ThemeMetrics.islandSongBarGap
            color: strip.tint
            Accessible.ignored: true
        }
    }
}
