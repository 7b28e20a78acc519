// The label filter row at a sessions sidebar's width, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantLabelFilterRowModel viewModel

    implicitWidth: 228 + 2 * ThemeMetrics.spacingL
    implicitHeight: Math.max(row.implicitHeight, 20) + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandCard

    AssistantLabelFilterRow {
        id: row

        x: ThemeMetrics.spacingL
        y: ThemeMetrics.spacingL
        width: 228
        height: implicitHeight
        viewModel: root.viewModel
    }
}
