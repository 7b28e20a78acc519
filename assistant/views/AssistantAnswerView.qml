// An answer of the assistant: its text with its inline markup (bold, italics, code) as its view
// model styles it, everything else escaped, in the answer text size, wrapping at the view's
// width, with a diagram card in place of each Mermaid block.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Item {
    id: root

    // The answer's text as the model wrote it.
    property string text
    // The point size of body text.
    property real textSize: Theme.fontBody
    // The search term marked in diagram code; empty marks nothing.
    property string highlightTerm
    // The panel's colour scheme.
    property bool dark: true
    // What the diagram cards draw with; the program's own when not set.
    property AssistantDiagrams diagrams: null

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    AssistantAnswerModel {
        id: answer

        text: root.text
        textSize: root.textSize
        highlightTerm: root.highlightTerm
        dark: root.dark
        diagrams: root.diagrams
        monospaceFamily: Theme.monospaceFamily
    }

    Column {
        id: column

        width: root.width
        spacing: Theme.spacingM

        Repeater {
            model: answer.blocks

            delegate: Item {
                id: block

                required property var modelData

                width: column.width
                implicitHeight: modelData.diagram ? card.height : body.implicitHeight
                height: implicitHeight

                Text {
                    id: body

                    visible: !block.modelData.diagram
                    width: parent.width
                    text: block.modelData.diagram ? "" : block.modelData.richText
                    textFormat: Text.RichText
                    wrapMode: Text.Wrap
                    font.pixelSize: root.textSize
                    color: root.dark ? Theme.islandText : Theme.textPrimary
                }
                Loader {
                    id: card

                    width: parent.width
                    height: item ? item.implicitHeight : 0
                    Component.onCompleted: {
                        if (block.modelData.diagram)
                            setSource("AssistantDiagramView.qml", {viewModel: block.modelData.card})
                    }
                }
            }
        }
    }
}
