// The Meetings page on the island's black, for the pictures of the views: the page as the window
// shows it, over the open island's fill (the island-placed page draws no backdrop of its own).
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    required property IslandMeetingsWorkspaceModel viewModel

    implicitWidth: workspace.implicitWidth
    implicitHeight: workspace.implicitHeight
    color: preview.viewModel.standalone ? "transparent" : ThemeColours.islandFill

    IslandMeetingsWorkspaceView {
        id: workspace

        anchors.fill: parent
        viewModel: preview.viewModel
    }
}
