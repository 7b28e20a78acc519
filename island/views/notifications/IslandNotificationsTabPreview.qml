// The band's Notifications bell in its states, on the island's black: no unread notification,
// a few, more than 99, and its page on show.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model: `tabs`, the bells to show.
    property var viewModel

    implicitWidth: row.implicitWidth + 2 * ThemeMetrics.spacingXxl
    implicitHeight: row.implicitHeight + 2 * ThemeMetrics.spacingXxl
    color: ThemeColours.islandFill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxl

        Repeater {
            model: preview.viewModel.tabs

            IslandChromeButton {
                required property var modelData

                viewModel: modelData
            }
        }
    }
}
