// The song strip: at the leading end the artwork (a music-note glyph while the song has none)
// inside a thin ring that fills clockwise from twelve o'clock as the song plays, at the trailing
// end four level bars that dance while music plays and stand as dots while it is paused; the ring
// and the bars take the artwork's accent. Each moves only at its model's looks (the ring once a
// second, the bars eight times a second), with nothing eased in between: an eased look redraws the
// strip every frame, for a ring whose end moves by well under a pixel a second. The
// middle stays empty for the top of the screen. Assistive tools read it as one element named by
// the song. `song` is the song strip model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandSongStripModel song
    readonly property real diameter: song.ringDiameter(height)
    readonly property color tint: song.hasAccent ? song.accent : IslandMusicTheme.songTint

    Accessible.role: Accessible.StaticText
    Accessible.name: song.name

    Component.onCompleted: song.setShown(true)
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
            tint: strip.tint
            image: strip.song.artwork
            hasImage: strip.song.hasArtwork
        }
    }

    // One small picture of the four bars, drawn again at each of the model's looks, which it
    // follows from the model itself.
    IslandLevelBars {
        x: strip.width - IslandMusicTheme.songInset - IslandMusicTheme.songBarsWidth
        anchors.verticalCenter: parent.verticalCenter
        width: IslandMusicTheme.songBarsWidth
        height: ThemeMetrics.islandSongBarsHeight
        song: strip.song
        barWidth: ThemeMetrics.islandSongBarWidth
        gap: ThemeMetrics.islandSongBarGap
        color: strip.tint
        Accessible.ignored: true
    }
}
