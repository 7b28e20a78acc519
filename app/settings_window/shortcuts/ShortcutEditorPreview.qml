// A shortcut row with its editor open, for the view registry: the row of the page whose object
// name is "shownRow".
// qmllint disable unqualified
import QtQuick
import Korvane.App
import Korvane.Ui

Rectangle {
    id: preview

    required property ShortcutSettingsViewModel viewModel
    readonly property var shownRow: {
        const lists = preview.viewModel.sections.concat(preview.viewModel.panelGroups)
        for (const list of lists)
            for (const row of list.rows)
                if (row.objectName === "shownRow")
                    return row
        return null
    }

    color: ThemeColours.windowBackground

    ShortcutRowView {
        x: ThemeMetrics.spacingXl
        y: ThemeMetrics.spacingXl
        width: preview.width - 2 * ThemeMetrics.spacingXl
        visible: preview.shownRow !== null
        model: preview.shownRow
    }
}
