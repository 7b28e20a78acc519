// A table of an answer as a grid: a tinted header row in semibold, body rows with alternating
// tints, one-pixel rules between rows and columns and a thin rounded border. Cells wrap inside
// columns whose widths the view model shares out of the width available (no column narrower
// than its longest word while there is room); the grid hugs the leading edge when it needs less.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
import QtQuick
import QtQuick.Window
import Korvane.Assistant
import Korvane.Ui

Item {
    id: root

    property AssistantTableModel viewModel: null
    // The width the answer offers.
    property real availableWidth: 320
    property bool dark: true

    readonly property color primary: dark ? ThemeColours.islandText : ThemeColours.textPrimary
    readonly property real hairline: viewModel ? viewModel.hairline(Screen.devicePixelRatio) : 1
    // The cells' insets: 5 points at top and bottom, 8 at the sides.
    readonly property real cellInsetVertical: 5
    readonly property real cellInsetSide: ThemeMetrics.spacingM
    property var widths: []
    readonly property real gridWidth: widths.reduce((sum, w) => sum + w, 0)

    implicitWidth: gridWidth
    implicitHeight: grid.implicitHeight
    width: implicitWidth
    height: implicitHeight

    // The natural width of each column (its widest cell on one line, insets included) shared
    // out of the width available.
    function layOut() {
        if (!viewModel)
            return
        let natural = []
        for (let c = 0; c < viewModel.columns; ++c)
            natural.push(0)
        for (let r = 0; r < rows.count; ++r) {
            const row = rows.itemAt(r)
            if (!row)
                continue
            for (let c = 0; c < row.cellCount; ++c)
                natural[c] = Math.max(natural[c], Math.ceil(row.naturalWidth(c)))
        }
        widths = viewModel.columnWidths(natural, availableWidth)
    }

    onAvailableWidthChanged: Qt.callLater(layOut) // qmllint disable type
    onViewModelChanged: Qt.callLater(layOut) // qmllint disable type

    Column {
        id: grid

        Repeater {
            id: rows

            model: root.viewModel ? root.viewModel.rows : []

            delegate: Item {
                id: row

                required property var modelData
                readonly property int cellCount: cells.count

                function naturalWidth(column) {
                    const cell = cells.itemAt(column)
                    return cell ? cell.implicitWidth : 0
                }

                width: root.gridWidth
                height: cellRow.implicitHeight

                Rectangle {
                    anchors.fill: parent
                    color: ThemeColours.withAlpha(root.primary, row.modelData.fill)
                }
                Rectangle {
                    visible: row.modelData.rule > 0
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: root.hairline
                    color: ThemeColours.withAlpha(root.primary, row.modelData.rule)
                }
                Row {
                    id: cellRow

                    Repeater {
                        id: cells

                        model: row.modelData.cells

                        delegate: Item {
                            id: cell

                            required property string modelData
                            required property int index
                            // The width the cell's text asks for, unwrapped.
                            implicitWidth: label.implicitWidth + 2 * root.cellInsetSide
                            width: root.widths.length > index ? root.widths[index] : implicitWidth
                            implicitHeight: label.implicitHeight + 2 * root.cellInsetVertical
                            onImplicitWidthChanged: Qt.callLater(root.layOut) // qmllint disable type

                            Text {
                                id: label

                                x: root.cellInsetSide
                                y: root.cellInsetVertical
                                width: parent.width - 2 * root.cellInsetSide
                                text: cell.modelData
                                textFormat: Text.RichText
                                wrapMode: Text.Wrap
                                horizontalAlignment: root.viewModel.alignments[cell.index]
                                font.pixelSize: root.viewModel.fontSize
                                font.weight: row.modelData.header ? Font.DemiBold : Font.Normal
                                color: root.primary
                            }
                        }
                    }
                }
            }
        }
    }
    Repeater {
        // The rule at the leading edge of every column but the first.
        model: root.viewModel ? Math.max(root.viewModel.columns - 1, 0) : 0

        delegate: Rectangle {
            required property int index

            x: root.widths.slice(0, index + 1).reduce((sum, w) => sum + w, 0) - root.hairline / 2
            width: root.hairline
            height: grid.height
            color: ThemeColours.withAlpha(root.primary, 0.08)
        }
    }
    Rectangle {
        anchors.fill: grid
        color: "transparent"
        radius: ThemeMetrics.assistantDiagramRadius
        border.width: root.hairline
        border.color: ThemeColours.withAlpha(root.primary, 0.14)
    }
}
