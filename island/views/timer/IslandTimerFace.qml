// The Timer page's clock face, `diameter` across: a faint track and the share left in the timer's
// accent (a full ring once finished, at 50 % while paused); inside, the bell once finished (ringing
// while the timer rings), else the time left (27, or 21 from an hour left; at 60 % while paused),
// and, while it runs, the end time beside a small bell. One element for assistive tools, named
// "Timer", whose value is the time left.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: face

    // An IslandTimerViewModel.
    required property var timer
    property real diameter: IslandTimerTheme.faceDiameter
    readonly property bool finished: timer.standing === IslandTimerViewModel.Finished
    readonly property bool paused: timer.standing === IslandTimerViewModel.Paused

    width: diameter
    height: diameter
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Timer")
    Accessible.description: timer.faceValue

    IslandTimerArc {
        anchors.fill: parent
        fraction: face.timer.faceFraction
        color: ThemeColours.withAlpha(IslandTimerTheme.accent, face.paused ? 0.5 : 1)
        trackOpacity: 0.1
        lineWidth: IslandTimerTheme.faceLine
        still: IslandAccessibility.reduceMotion
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * IslandTimerTheme.faceInset
        spacing: ThemeMetrics.spacingXxs

        Item {
            width: parent.width
            height: IslandTimerTheme.faceRowHeight

            IslandTimerBellGlyph {
                anchors.centerIn: parent
                visible: face.finished
                ringing: face.timer.ringing
                size: IslandTimerTheme.faceBell
                color: IslandTimerTheme.accent
            }
            Text {
                anchors.fill: parent
                visible: !face.finished
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: face.timer.timeText
                textFormat: Text.PlainText
                font.pixelSize: face.timer.faceTimeLong ? IslandTimerTheme.faceTimeLongFont
                                                        : IslandTimerTheme.faceTimeFont
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.7)
                maximumLineCount: 1
                color: ThemeColours.withAlpha(ThemeColours.islandText, face.paused ? 0.6 : 1)
                Accessible.ignored: true
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: face.timer.endTime !== ""
            spacing: IslandTimerTheme.faceEndGap

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "bell.fill"
                size: IslandTimerTheme.faceEndSymbolFont
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: face.timer.endTime
                textFormat: Text.PlainText
                font.pixelSize: IslandTimerTheme.faceEndFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                Accessible.ignored: true
            }
        }
    }
}
