// An answer of the assistant as formatted text: its blocks stacked 8 points apart, each as its
// view model reads it: paragraphs and headings (semibold) with their inline markup, bullet and
// numbered lists, code blocks with a copy button, tables laid out to the width, and a diagram
// card in place of each Mermaid block. The search term is marked in every text; text can be
// selected and copied with the pointer.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Item {
    id: root

    // The answer's text as the model wrote it.
    property string text
    // The point size of body text.
    property real textSize: ThemeType.fontBody
    // The search term marked in every text; empty marks nothing.
    property string highlightTerm
    // The panel's colour scheme.
    property bool dark: true
    // What the diagram cards draw and code blocks copy with; the program's own when not set.
    property AssistantDiagrams diagrams: null

    readonly property color primary: dark ? ThemeColours.islandText : ThemeColours.textPrimary
    readonly property color secondary: ThemeColours.withAlpha(primary, 0.6)

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    AssistantAnswerModel {
        id: answer

        text: root.text
        textSize: root.textSize
        highlightTerm: root.highlightTerm
        dark: root.dark
        diagrams: root.diagrams
        monospaceFamily: ThemeType.monospaceFamily
    }

    component AnswerText: TextEdit {
        readOnly: true
        selectByMouse: true
        textFormat: TextEdit.RichText
        wrapMode: TextEdit.Wrap
        font.pixelSize: root.textSize
        color: root.primary
        selectionColor: ThemeColours.withAlpha(root.primary, 0.3)
        selectedTextColor: root.primary
    }

    Component {
        id: textBlock

        AnswerText {
            // The block of the Loader that shows it.
            readonly property var block: (parent as AssistantAnswerBlockLoader).modelData

            width: column.width
            text: block.richText
            Accessible.name: getText(0, length)
            font.weight: block.kind === AssistantAnswerModel.Heading ? Font.DemiBold : Font.Normal
        }
    }
    Component {
        id: listBlock

        Column {
            id: list

            // The block of the Loader that shows it.
            readonly property var block: (parent as AssistantAnswerBlockLoader).modelData

            width: column.width
            spacing: ThemeMetrics.spacingXs

            Repeater {
                model: list.block.items

                delegate: Row {
                    required property var modelData

                    x: modelData.indent
                    width: column.width - modelData.indent
                    spacing: ThemeMetrics.spacingS

                    Text {
                        id: marker

                        text: parent.modelData.marker
                        textFormat: Text.PlainText
                        font.pixelSize: root.textSize
                        color: root.secondary
                    }
                    AnswerText {
                        width: parent.width - marker.width - parent.spacing
                        text: parent.modelData.richText
                        Accessible.name: getText(0, length)
                    }
                }
            }
        }
    }
    Component {
        id: codeBlock

        AssistantCodeBlockView {
            // The block of the Loader that shows it.
            readonly property var block: (parent as AssistantAnswerBlockLoader).modelData

            width: column.width
            viewModel: block.code
            textSize: root.textSize
            dark: root.dark
        }
    }
    Component {
        id: tableBlock

        AssistantTableView {
            // The block of the Loader that shows it.
            readonly property var block: (parent as AssistantAnswerBlockLoader).modelData

            availableWidth: column.width
            viewModel: block.table
            dark: root.dark
        }
    }
    Component {
        id: diagramBlock

        Loader {
            // The block of the Loader that shows it.
            readonly property var block: (parent as AssistantAnswerBlockLoader).modelData

            width: column.width
            height: item ? (item as Item).implicitHeight : 0
            Component.onCompleted: setSource("AssistantDiagramView.qml", {viewModel: block.card})
        }
    }

    Column {
        id: column

        width: root.width
        spacing: ThemeMetrics.spacingM

        Repeater {
            model: answer.blocks

            delegate: AssistantAnswerBlockLoader {
                width: column.width
                sourceComponent: modelData.kind === AssistantAnswerModel.Code ? codeBlock
                               : modelData.kind === AssistantAnswerModel.Table ? tableBlock
                               : modelData.kind === AssistantAnswerModel.Diagram ? diagramBlock
                               : modelData.kind === AssistantAnswerModel.Bullets
                                 || modelData.kind === AssistantAnswerModel.Numbered ? listBlock
                               : textBlock
            }
        }
    }
}
