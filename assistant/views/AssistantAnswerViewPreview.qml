// An answer with a diagram on an answers pane's card, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantDiagrams viewModel

    // The preview's sample answer: content shown by the preview, not a text of the program.
    readonly property string sampleAnswer: "The release moves to **Thursday** because the `migrate` job needs <b>one more day</b>.\n\n"
        + "```mermaid\nflowchart LR\n  Q[Question] --> K{In the notes?}\n"
        + "  K -->|yes| A[Answer with the quote]\n  K -->|no| S[Search the web]\n"
        + "  S --> A\n```\n\n1. Finish the schema change.\n2. Run the backfill overnight."

    implicitWidth: 460
    implicitHeight: answer.implicitHeight + 2 * Theme.spacingXxl
    color: Theme.islandCard

    AssistantAnswerView {
        id: answer

        x: Theme.spacingXxl
        y: Theme.spacingXxl
        width: parent.width - 2 * Theme.spacingXxl
        diagrams: root.viewModel
        text: root.sampleAnswer
    }
}
