// Stop while an answer is written, else Answer (dimmed while there is nothing to answer): the
// answers pane's header and the compact header row show the same pair.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: control

    required property AssistantAnswersPaneModel viewModel

    implicitWidth: viewModel.showsStop ? stop.implicitWidth : answer.implicitWidth
    implicitHeight: viewModel.showsStop ? stop.implicitHeight : answer.implicitHeight

    IslandProminentCapsule {
        id: stop

        anchors.centerIn: parent
        visible: control.viewModel.showsStop
        title: qsTr("Stop")
        symbol: "stop.circle"
        tint: ThemeColours.stopRed
        onClicked: control.viewModel.stop()

        HoverToolTip {
            control: stop
            hovering: stop.hovered
            text: qsTr("Stop generating — nothing is kept")
        }
    }
    IslandProminentCapsule {
        id: answer

        anchors.centerIn: parent
        visible: !control.viewModel.showsStop
        enabled: control.viewModel.canAnswer
        opacity: enabled ? 1 : AssistantAnswersLook.dimmed
        title: qsTr("Answer")
        symbol: "wand.and.stars"
        tint: ThemeColours.assistantAccent
        HoverToolTip {
            control: answer
            hovering: answer.hovered
            text: control.viewModel.answerHelp
            delay: 0
        }
        onClicked: control.viewModel.answer()
    }
}
