// The timer's small ring, `diameter` across: the share of the countdown left (not filled once it
// has finished) in the timer's accent (at 55 % while paused) round a "timer" symbol. One element
// for assistive tools, named "Timer". It shows in the folded island's strips, so its arc steps
// with the time left, once a second, drawn again only when its end moves by what a pixel shows:
// an arc easing on over each second drew the island sixty times a second.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: ring

    // An IslandTimerViewModel.
    required property var timer
    property real diameter: 24
    readonly property color tint: ThemeColours.withAlpha(
        IslandTimerTheme.accent, timer.standing === IslandTimerViewModel.Paused ? 0.55 : 1)

    width: diameter
    height: diameter
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Timer")

    IslandProgressRing {
        anchors.fill: parent
        fraction: ring.timer.ringFraction
        color: ring.tint
        trackColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.16)
        lineWidth: 2
    }
    SymbolIcon {
        anchors.centerIn: parent
        symbol: "timer"
        size: ring.diameter * 0.42
        weight: Font.DemiBold
        color: ring.tint
        Accessible.ignored: true
    }
}
