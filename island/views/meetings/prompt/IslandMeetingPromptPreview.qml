// The meeting prompt's peek or row on the island's black, for the pictures of the views.
// `viewModel` stands in for the island's view model and names the form ("Peek" or "Row").
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    property var viewModel: null

    color: ThemeColours.islandFill

    Loader {
        anchors.fill: parent
        source: preview.viewModel ? "IslandMeetingPrompt" + preview.viewModel.form + ".qml" : ""
        onLoaded: item.viewModel = preview.viewModel
    }
}
