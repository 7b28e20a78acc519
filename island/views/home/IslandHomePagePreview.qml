// The Home page as the island's open panel shows it: on the island's black. A picture given no
// size of its own shows the whole editor: its header over the board of every tile, which in the
// island scrolls under the header.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the page its model.
    property var viewModel
    readonly property IslandHomePageModel home: viewModel ? viewModel.home : null

    // The pictures' page is 764 points wide, as their view models lay it out.
    implicitWidth: 764 + 2 * ThemeMetrics.spacingL
    implicitHeight: (home !== null && home.editing
                     ? IslandHomeTheme.editorHeader + ThemeMetrics.spacingM + home.editor.contentHeight
                     : page.implicitHeight) + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandHomePage {
        id: page

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        viewModel: preview.viewModel
    }
}
