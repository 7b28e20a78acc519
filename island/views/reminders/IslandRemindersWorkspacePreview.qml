// The Reminders page on the island's black, for the pictures of the views: the page as its window
// shows it over the open island's fill (the page draws no backdrop of its own).
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    required property IslandRemindersWorkspaceModel viewModel

    implicitWidth: workspace.implicitWidth
    implicitHeight: workspace.implicitHeight
    color: ThemeColours.islandFill

    IslandRemindersWorkspace {
        id: workspace

        anchors.fill: parent
        viewModel: preview.viewModel
    }
}
