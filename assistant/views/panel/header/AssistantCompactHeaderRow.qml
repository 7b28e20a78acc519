// The assistant panel's header row in compact mode: the listening control, then (at the right)
// the Answer or Stop capsule, the copy button for the shown answer and the button that leaves
// compact mode. The listening control and the capsules belong to the transcript and answers panes;
// the panel hands them in as `listeningControl` and `answerControl`.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

RowLayout {
    id: row

    required property AssistantPanelHeaderModel viewModel
    // The transcript pane's listening indicator and control, and the answers pane's Answer or
    // Stop capsule (the model's `showsStop` tells which); empty: nothing is shown there.
    property Component listeningControl
    property Component answerControl

    implicitHeight: 28
    spacing: ThemeMetrics.spacingM

    Loader {
        sourceComponent: row.listeningControl
    }
    Item {
        Layout.fillWidth: true
    }
    Loader {
        sourceComponent: row.answerControl
    }
    IslandCopyButton {
        model: row.viewModel.compactCopyButton
        enabled: row.viewModel.hasShownAnswer
        opacity: enabled ? 1 : 0.35
        help: row.viewModel.copyHelp
        sequence: row.viewModel.copySequence
        textToCopy: function() { return row.viewModel.shownAnswerText }
    }
    IslandButton {
        id: leaveCompact

        kind: IslandButtonStyle.Tool
        HoverToolTip {
            control: leaveCompact
            hovering: leaveCompact.hovered
            text: row.viewModel.leaveCompactHelp
            delay: 0
        }
        Accessible.name: qsTr("Leave Compact Mode")
        onClicked: row.viewModel.leaveCompactMode()

        contentItem: Item {
            implicitWidth: 26
            implicitHeight: 24

            IslandSymbol {
                anchors.centerIn: parent
                symbol: "rectangle.expand.vertical"
                size: 12
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.92)
            }
        }
    }
}
