// The Transcript tab's tools at the tab bar's trailing end: Copy Transcript (only with finished
// lines) and the two capture buttons, screen then front window, both off while a capture runs.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: tools

    required property IslandMeetingTranscriptTabModel viewModel

    spacing: ThemeMetrics.spacingXxs

    IslandCopyButton {
        model: tools.viewModel.copyButton
        anchors.verticalCenter: parent.verticalCenter
        help: qsTr("Copy Transcript")
        enabled: tools.viewModel.canCopy
        opacity: enabled ? 1 : 0.4
        textToCopy: function() { return tools.viewModel.transcriptTextToCopy() }
    }

    Repeater {
        model: tools.viewModel.captureButtons

        IslandIconButton {
            required property var modelData

            anchors.verticalCenter: parent.verticalCenter
            symbol: modelData.symbol
            size: 11
            help: modelData.help
            enabled: tools.viewModel.captureEnabled
            opacity: enabled ? 1 : 0.4
            onClicked: tools.viewModel.capture(modelData.kind)
        }
    }
}
