// The microphone level meter: a track, a fill from the leading edge that follows the level (a round
// dot at silence, clear while no test runs) and a thin mark at the voice threshold.
import QtQuick
import Korvane.Dictation
import Korvane.Ui

Item {
    id: meter

    required property MicrophoneLevelTestModel test

    implicitWidth: meter.test.meterWidth
    implicitHeight: meter.test.meterHeight + 2 * SettingsWindowTheme.meterMarkOverhang

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: meter.test.meterWidth
        height: meter.test.meterHeight
        radius: height / 2
        color: SettingsWindowTheme.meterTrack

        Rectangle {
            id: fill

            readonly property color tone: meter.test.fill === "red" ? SettingsWindowTheme.meterRed
                                        : meter.test.fill === "yellow" ? SettingsWindowTheme.meterYellow
                                        : SettingsWindowTheme.meterGreen

            height: parent.height
            width: meter.test.fillWidth
            radius: height / 2
            visible: meter.test.fill !== "clear"
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: SettingsWindowTheme.meterFillTop(fill.tone)
                }
                GradientStop {
                    position: 1
                    color: fill.tone
                }
            }

            Behavior on width {
                NumberAnimation {
                    duration: SettingsWindowTheme.meterFillMillis
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
    Rectangle {
        visible: meter.test.markOffset >= 0
        x: meter.test.markOffset
        anchors.verticalCenter: parent.verticalCenter
        width: SettingsWindowTheme.meterMarkWidth
        height: meter.test.meterHeight + 2 * SettingsWindowTheme.meterMarkOverhang
        radius: width / 2
        color: SettingsWindowTheme.meterMark
    }
}
