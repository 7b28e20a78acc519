// The on-device polish models of the engine-models page: one row per catalogue model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: page

    required property PolishModelRowsViewModel viewModel

    implicitWidth: 560
    implicitHeight: rows.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.windowBackground

    SettingsSection {
        id: rows

        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
        width: page.width - 2 * ThemeMetrics.spacingXxxl

        // By count, so that a row's change (a download begun, failed) updates the row in place:
        // rebuilt, it would lose the keyboard focus its controls had.
        Repeater {
            model: page.viewModel.rows.length

            PolishModelRow {
                required property int index

                Layout.fillWidth: true
                row: page.viewModel.rows[index]
                viewModel: page.viewModel
            }
        }
    }
}
