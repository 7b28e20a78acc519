// An answer on an answers pane's card, for the pictures of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    implicitWidth: 420
    implicitHeight: answer.implicitHeight + 2 * Theme.spacingXxl
    color: Theme.islandCard

    AssistantAnswerView {
        id: answer

        x: Theme.spacingXxl
        y: Theme.spacingXxl
        width: parent.width - 2 * Theme.spacingXxl
        text: "The release moves to <b>Thursday</b> because the migration needs one more day.\n\n"
              + "1. Finish the schema change.\n2. Run the backfill overnight.\n3. Ship."
    }
}
