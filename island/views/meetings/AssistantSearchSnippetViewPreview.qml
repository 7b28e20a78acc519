// Search snippets under matching sessions, for the pictures of the views: a sessions list on the
// window's light background and the same rows on the island's black, each a session's title over
// the snippet that shows where "budget" was found (a transcript line, an answer, a template).
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    // Each row: `title` (plain text), `snippet` (its view model), `lineLimit`.
    required property var viewModel
    readonly property real rowWidth: 300

    implicitWidth: panels.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: panels.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandBackdrop

    Row {
        id: panels

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxxl

        Repeater {
            model: [false, true]

            Rectangle {
                id: panel

                required property bool modelData

                width: root.rowWidth + 2 * ThemeMetrics.spacingXl
                height: rows.implicitHeight + 2 * ThemeMetrics.spacingXl
                radius: ThemeMetrics.radiusMedium
                color: modelData ? ThemeColours.islandFill : ThemeColours.windowBackground

                Column {
                    id: rows

                    x: ThemeMetrics.spacingXl
                    y: ThemeMetrics.spacingXl
                    spacing: ThemeMetrics.spacingL

                    Repeater {
                        model: root.viewModel.rows

                        Column {
                            required property var modelData

                            spacing: ThemeMetrics.spacingXxs

                            Text {
                                width: root.rowWidth
                                text: parent.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: panel.modelData ? ThemeColours.islandText : ThemeColours.textPrimary
                                font.pixelSize: ThemeType.fontBody
                                font.weight: Font.DemiBold
                            }
                            AssistantSearchSnippetView {
                                width: root.rowWidth
                                viewModel: parent.modelData.snippet
                                textColor: panel.modelData ? ThemeColours.islandTextSecondary
                                                           : ThemeColours.textSecondary
                                symbolColor: panel.modelData ? ThemeColours.islandSymbolResting
                                                             : ThemeColours.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
}
