// The song strip on the island's black, for the pictures of the views. `viewModel` stands in for
// the island's view model and holds its song, and may hold a timer and the downloads' activity.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    property var viewModel: null

    color: ThemeColours.islandFill

    Loader {
        anchors.fill: parent
        active: preview.viewModel !== null

        sourceComponent: IslandSongStrip {
            song: preview.viewModel.song
            timer: preview.viewModel.timer ?? null
            downloads: preview.viewModel.downloadActivity ?? null
        }
    }
}
