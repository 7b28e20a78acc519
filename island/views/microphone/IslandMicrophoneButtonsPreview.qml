// The microphone's tool button in its three looks, side by side on the island's black: at rest,
// with the Microphone page on show, and muted.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model: `rest`, `selected` and `muted`, each an
    // IslandMicrophoneButtonModel.
    property var viewModel

    implicitWidth: buttons.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: buttons.implicitHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    Row {
        id: buttons

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingL

        IslandMicrophoneButton {
            microphone: preview.viewModel.rest
        }
        IslandMicrophoneButton {
            microphone: preview.viewModel.selected
        }
        IslandMicrophoneButton {
            microphone: preview.viewModel.muted
        }
    }
}
