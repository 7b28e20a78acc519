// The panel over the lock screen as it stands on a locked desktop: the grid on the lock screen's
// dark backdrop.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the view its grid.
    property var viewModel

    color: ThemeColours.islandFill

    IslandLockScreenView {
        anchors.fill: parent
        viewModel: preview.viewModel ? preview.viewModel.lockScreen : null
    }
}
