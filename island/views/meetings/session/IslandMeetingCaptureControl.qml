// The meeting session header's capture control: while the shown session is recorded, the elapsed
// time (when the capture's start is known), the microphone button and Stop; while the recording
// runs in another session, the capsule that leads back to it; while a meeting capture runs under
// another mode, nothing; otherwise Record (or Continue recording). Its view model decides.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: control

    required property IslandMeetingCaptureControlModel viewModel

    readonly property bool recordingHere: viewModel.state === IslandMeetingCaptureControlModel.RecordingHere

    spacing: ThemeMetrics.spacingS

    Row {
        anchors.verticalCenter: parent.verticalCenter
        visible: control.recordingHere && control.viewModel.showsElapsed
        spacing: IslandMeetingsTheme.meetingElapsedGap

        IslandRecordingDot {
            anchors.verticalCenter: parent.verticalCenter
            diameter: 7
        }

        IslandElapsed {
            anchors.verticalCenter: parent.verticalCenter
            since: control.viewModel.elapsedSince
            font.pixelSize: ThemeType.fontCallout
            font.bold: true
            color: ThemeColours.islandText
        }
    }

    IslandButton {
        id: microphone

        anchors.verticalCenter: parent.verticalCenter
        visible: control.recordingHere
        kind: IslandButtonStyle.Tool
        HoverToolTip {
            control: microphone
            hovering: microphone.hovered
            text: control.viewModel.micHelp
        }
        Accessible.name: control.viewModel.micLabel
        onClicked: control.viewModel.toggleMicrophone()

        contentItem: Item {
            implicitWidth: 28
            implicitHeight: 28

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: control.viewModel.micMuted ? ThemeColours.withAlpha(ThemeColours.islandOrange, 0.2)
                                                  : ThemeColours.withAlpha(ThemeColours.islandText, 0.14)
            }

            IslandSymbol {
                anchors.centerIn: parent
                symbol: control.viewModel.micSymbol
                size: ThemeType.fontSubheadline
                weight: Font.DemiBold
                color: control.viewModel.micMuted ? ThemeColours.islandOrange : ThemeColours.islandText
            }
        }
    }

    IslandProminentCapsule {
        id: stopRecording

        anchors.verticalCenter: parent.verticalCenter
        visible: control.recordingHere
        title: qsTr("Stop")
        symbol: "stop.fill"
        tint: ThemeColours.islandRecordingRed
        onClicked: control.viewModel.stop()

        HoverToolTip {
            control: stopRecording
            hovering: stopRecording.hovered
            text: qsTr("Stop recording — the notes are written as soon as it has stopped")
            delay: 600
        }
    }

    IslandCapsuleButton {
        id: backToSession

        anchors.verticalCenter: parent.verticalCenter
        visible: control.viewModel.state === IslandMeetingCaptureControlModel.RecordingElsewhere
        title: qsTr("Recording")
        symbol: "arrow.uturn.backward"
        onClicked: control.viewModel.goBack()

        HoverToolTip {
            control: backToSession
            hovering: backToSession.hovered
            text: qsTr("Still listening in the session it started in — click to go back to it.")
            delay: 600
        }
    }

    IslandProminentCapsule {
        id: recordCapsule

        anchors.verticalCenter: parent.verticalCenter
        visible: control.viewModel.state === IslandMeetingCaptureControlModel.Idle
        title: control.viewModel.recordTitle
        symbol: "record.circle"
        tint: ThemeColours.islandAccent
        HoverToolTip {
            control: recordCapsule
            hovering: recordCapsule.hovered
            text: control.viewModel.recordHelp
        }
        onClicked: control.viewModel.record()
    }
}
