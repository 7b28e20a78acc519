// The assistant panel's compact header row on the panel's black backdrop, for the pictures of
// the views, with the panes' listening control and Answer capsule as the panel places them.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantPanelViewModel viewModel

    implicitWidth: 420
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingXl
    color: ThemeColours.islandFill

    AssistantCompactHeaderRow {
        id: row

        x: ThemeMetrics.spacingXl
        y: ThemeMetrics.spacingXl
        width: root.width - 2 * ThemeMetrics.spacingXl
        viewModel: root.viewModel.header
        listeningControl: Component {
            AssistantListeningControl {
                viewModel: AssistantTranscriptPaneModel { panel: root.viewModel }
            }
        }
        answerControl: Component {
            AssistantAnswerControl {
                viewModel: AssistantAnswersPaneModel { panel: root.viewModel }
            }
        }
    }
}
