// The chat header's two step buttons, to the previous and the next question, on a faint capsule;
// each is enabled while its step is possible.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: steps

    required property IslandChatPageModel viewModel

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    radius: height / 2
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

    component StepButton: IslandButton {
        id: button

        property string symbol
        property string help

        kind: IslandButtonStyle.Tab
        HoverToolTip {
            control: button
            hovering: button.hovered
            text: button.help
            delay: 0
        }

        contentItem: Item {
            implicitWidth: 30
            implicitHeight: 26

            SymbolIcon {
                anchors.centerIn: parent
                symbol: button.symbol
                size: ThemeType.fontSubheadline
                weight: Font.Bold
                color: ThemeColours.withAlpha(ThemeColours.islandText, button.enabled ? 0.85 : 0.3)
            }
        }
    }

    Row {
        id: row

        StepButton {
            symbol: "chevron.up"
            enabled: steps.viewModel.canStepPrevious
            help: steps.viewModel.previousHelp
            Accessible.name: qsTr("Previous Question")
            onClicked: steps.viewModel.stepPrevious()
        }
        StepButton {
            symbol: "chevron.down"
            enabled: steps.viewModel.canStepNext
            help: steps.viewModel.nextHelp
            Accessible.name: qsTr("Next Question")
            onClicked: steps.viewModel.stepNext()
        }
    }
}
