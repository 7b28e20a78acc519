// The assistant panel's model card: the on-device model and every remote model, the chosen one
// checked; a click chooses the engine of live answers. Below, the link to the model settings.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Column {
    id: card

    required property AssistantModelCardModel viewModel

    spacing: ThemeMetrics.assistantCardGap

    IslandPanelTitle {
        text: qsTr("Model")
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
                onClicked: card.viewModel.pick(modelData.engineID)
            }
        }
    }
    AssistantManageLink {
        title: qsTr("Manage Models…")
        onClicked: card.viewModel.manageModels()
    }
}
