// The island's Home page: the grid of the widgets on Home, or the editor while the island edits
// Home. The page's model comes from the island content's view model (or a preview's).
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    property var viewModel
    readonly property IslandHomePageModel home: viewModel ? viewModel.home : null

    implicitWidth: 784
    implicitHeight: 264
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Home")

    IslandHomeGrid {
        anchors.fill: parent
        visible: page.home !== null && !page.home.editing
        home: page.home
    }

    IslandHomeEditor {
        anchors.fill: parent
        visible: page.home !== null && page.home.editing
        editor: page.home ? page.home.editor : null
    }
}
