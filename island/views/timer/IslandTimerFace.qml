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
    property real diameter: Theme.islandTimerFaceDiameter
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
        color: Theme.withAlpha(Theme.timerAccent, face.paused ? 0.5 : 1)
        trackOpacity: 0.1
        lineWidth: Theme.islandTimerFaceLine
        still: IslandAccessibility.reduceMotion
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.islandTimerFaceInset
        spacing: Theme.spacingXxs

        Item {
            width: parent.width
            height: Theme.islandTimerFaceRowHeight

            IslandTimerBellGlyph {
                anchors.centerIn: parent
                visible: face.finished
                ringing: face.timer.ringing
                size: Theme.islandTimerFaceBell
                color: Theme.timerAccent
            }
            Text {
                anchors.fill: parent
                visible: !face.finished
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: face.timer.timeText
                textFormat: Text.PlainText
                font.pixelSize: face.timer.faceTimeLong ? Theme.islandTimerFaceTimeLongFont
                                                        : Theme.islandTimerFaceTimeFont
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(font.pixelSize * 0.7)
                maximumLineCount: 1
                color: Theme.withAlpha(Theme.islandText, face.paused ? 0.6 : 1)
                Accessible.ignored: true
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: face.timer.endTime !== ""
            spacing: Theme.spacingXxs

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "bell.fill"
                size: Theme.islandTimerFaceEndSymbolFont
                weight: Font.DemiBold
                color: Theme.withAlpha(Theme.islandText, 0.5)
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: face.timer.endTime
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandTimerFaceEndFont
                font.weight: Font.Medium
                color: Theme.withAlpha(Theme.islandText, 0.5)
                Accessible.ignored: true
            }
        }
    }
}
