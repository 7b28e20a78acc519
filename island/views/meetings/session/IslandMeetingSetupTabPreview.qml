// The meeting session panel's Setup tab on the island's black, for the pictures of the views.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The picture's view model, which hands the tab its model (setup) and the notes shapes'
    // picker (notesShape), as the session panel does.
    property var viewModel

    implicitWidth: 460
    implicitHeight: 900
    color: ThemeColours.islandFill

    IslandMeetingSetupTab {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXl
        viewModel: preview.viewModel.setup
        notesShapePicker: Component {
            IslandMeetingNotesShapePicker {
                model: preview.viewModel.notesShape
            }
        }
    }
}
