// The timer's small ring, `diameter` across: the share of the countdown left (not filled once it
// has finished) in the timer's accent (at 55 % while paused) round a "timer" symbol. One element
// for assistive tools, named "Timer".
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

    IslandTimerArc {
        anchors.fill: parent
        fraction: ring.timer.ringFraction
        color: ring.tint
        trackOpacity: 0.16
        lineWidth: 2
        still: IslandAccessibility.reduceMotion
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
