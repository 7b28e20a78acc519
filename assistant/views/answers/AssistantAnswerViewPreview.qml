// An answer with a heading, lists, code, a table and a diagram on an answers pane's card, a
// search term marked, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantDiagrams viewModel

    // The preview's sample answer: content shown by the preview, not a text of the program.
    readonly property string sampleAnswer: "## Release plan\n"
        + "The release moves to **Thursday** because the `migrate` job needs <b>one more day</b>; ~~Tuesday~~ is out.\n\n"
        + "- Finish the *schema* change\n  - backfill the `orders` table\n- Tell support\n\n"
        + "1. Freeze on Wednesday.\n2) Ship on Thursday.\n\n"
        + "```sh\nmake migrate DRY_RUN=1\n```\n\n"
        + "```\nSELECT count(*) FROM orders;\n```\n\n"
        + "| Step | Owner | Hours |\n|:--|:-:|--:|\n| Schema change | **Ana** | 6 |\n"
        + "| Backfill overnight, with the orders of the last two years | Ben | 10 |\n| Review | Chloé | 2 |\n\n"
        + "```mermaid\nflowchart LR\n  Q[Question] --> K{In the notes?}\n"
        + "  K -->|yes| A[Answer with the quote]\n  K -->|no| S[Search the web]\n"
        + "  S --> A\n```"

    implicitWidth: 460
    implicitHeight: answer.implicitHeight + 2 * ThemeMetrics.spacingXxl
    color: ThemeColours.islandCard

    AssistantAnswerView {
        id: answer

        x: ThemeMetrics.spacingXxl
        y: ThemeMetrics.spacingXxl
        width: parent.width - 2 * ThemeMetrics.spacingXxl
        diagrams: root.viewModel
        text: root.sampleAnswer
        highlightTerm: "orders"
    }
}
