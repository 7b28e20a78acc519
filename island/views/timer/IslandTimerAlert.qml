// The timer alert: the bell (ringing while the timer rings) black on an accent disc, "Time's Up"
// over the line naming the timer that ended, and its four answers: Stop, one more minute, five
// more minutes, Restart. 84 high; the line wraps to a second line rather than being cut.
import QtQuick
import Korvane.Island
import Korvane.Ui

Column {
    id: alert

    // An IslandTimerViewModel.
    required property var timer

    height: IslandTimerTheme.alertHeight
    spacing: ThemeMetrics.spacingXl
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Time's Up")

    Row {
        width: parent.width
        spacing: ThemeMetrics.spacingXl

        Rectangle {
            id: disc

            anchors.verticalCenter: parent.verticalCenter
            width: IslandTimerTheme.alertDisc
            height: width
            radius: width / 2
            color: IslandTimerTheme.accent

            IslandTimerBellGlyph {
                anchors.centerIn: parent
                ringing: alert.timer.ringing
                size: IslandTimerTheme.alertBell
                color: ThemeColours.islandOnAccent
            }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - disc.width - parent.spacing
            spacing: ThemeMetrics.spacingXxs

            Text {
                text: qsTr("Time's Up")
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandTimerTheme.alertTitleFont
                font.bold: true
                color: ThemeColours.islandText
            }
            Text {
                width: parent.width
                text: alert.timer.subtitle
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                font.pixelSize: IslandTimerTheme.alertLineFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }
        }
    }
    Row {
        spacing: ThemeMetrics.spacingM

        IslandTimerCapsule {
            title: qsTr("Stop")
            symbol: "stop.fill"
            prominent: true
            onClicked: alert.timer.stop()
        }
        IslandTimerCapsule {
            title: alert.timer.plusOneTitle
            onClicked: alert.timer.add(60)
        }
        IslandTimerCapsule {
            title: alert.timer.plusFiveTitle
            onClicked: alert.timer.add(300)
        }
        IslandTimerCapsule {
            title: qsTr("Restart")
            symbol: "arrow.clockwise"
            onClicked: alert.timer.restart()
        }
    }
}
