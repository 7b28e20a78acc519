// The timer's row in the island's compact strip and at the edge of the alert peek, from an
// IslandTimerViewModel: the small ring (the bell once finished) at the leading end and the time
// left at the trailing end, in the timer's accent (55 % while paused). One element for assistive
// tools, named "Timer".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandTimerViewModel.
    required property var timer
    readonly property bool finished: timer.standing === IslandTimerViewModel.Finished

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Timer")
    Accessible.description: timer.buttonValue

    IslandTimerRing {
        anchors.left: parent.left
        anchors.leftMargin: IslandTimerTheme.stripPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: !strip.finished
        timer: strip.timer
        diameter: strip.timer.stripRingSize(strip.height)
        Accessible.ignored: true
    }
    IslandTimerBellGlyph {
        anchors.left: parent.left
        anchors.leftMargin: IslandTimerTheme.stripPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: strip.finished
        ringing: strip.timer.ringing
        size: strip.timer.stripBellSize(strip.height)
        color: IslandTimerTheme.accent
    }
    Text {
        anchors.right: parent.right
        anchors.rightMargin: IslandTimerTheme.stripPadding
        anchors.verticalCenter: parent.verticalCenter
        width: IslandTimerTheme.stripTimeWidth
        horizontalAlignment: Text.AlignRight
        text: strip.timer.timeText
        textFormat: Text.PlainText
        font.pixelSize: IslandTimerTheme.stripTimeFont
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(IslandTimerTheme.stripTimeFont * 0.55)
        maximumLineCount: 1
        color: ThemeColours.withAlpha(IslandTimerTheme.accent,
                               strip.timer.standing === IslandTimerViewModel.Paused ? 0.55 : 1)
        Accessible.ignored: true
    }
}
