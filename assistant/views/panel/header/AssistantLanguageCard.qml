// The assistant panel's language card: the speech languages offered, the conversation's checked;
// a click chooses it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Column {
    id: card

    required property AssistantLanguageCardModel viewModel

    spacing: ThemeMetrics.assistantCardGap

    IslandPanelTitle {
        text: qsTr("Conversation Language")
    }
    IslandChoiceList {
        width: card.width
        height: implicitHeight
        maxHeight: card.viewModel.listHeight

        Repeater {
            model: card.viewModel.rows

            IslandChoiceRow {
                required property var modelData

                title: modelData.title
                selected: modelData.selected
                onClicked: card.viewModel.pick(modelData.code)
            }
        }
    }
}
