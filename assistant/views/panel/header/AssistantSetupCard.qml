// The assistant panel's setup card ("Session Details"): the template, the scenario, who the user
// is and extra context of the current session, each written at once; a note and the link to the
// templates in the settings.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Column {
    id: card

    required property AssistantSetupCardModel viewModel

    spacing: ThemeMetrics.spacingL

    component Section: Column {
        property alias title: heading.text

        width: card.width - ThemeMetrics.spacingXxs
        spacing: ThemeMetrics.assistantSetupChipGap

        IslandSectionTitle {
            id: heading
        }
    }

    Item {
        width: card.width
        height: close.implicitHeight

        IslandPanelTitle {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Session Details")
        }
        IslandIconButton {
            id: close

            anchors.right: parent.right
            symbol: "xmark"
            size: 10
            help: qsTr("Close")
            onClicked: card.viewModel.close()
        }
    }

    Flickable {
        width: card.width
        height: Math.min(contentHeight, card.viewModel.scrollHeight)
        contentWidth: width
        contentHeight: sections.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            width: parent.width
            spacing: ThemeMetrics.spacingXl

            Section {
                title: qsTr("Template")

                IslandChipFlow {
                    width: parent.width

                    Repeater {
                        model: card.viewModel.templates

                        IslandChip {
                            required property var modelData

                            title: modelData.title
                            selected: modelData.selected
                            onClicked: card.viewModel.chooseTemplate(modelData.id)
                        }
                    }
                }
            }
            Section {
                title: qsTr("Scenario")

                IslandChipFlow {
                    width: parent.width

                    Repeater {
                        model: card.viewModel.scenarios

                        IslandChip {
                            required property var modelData
                            required property int index

                            title: modelData.title
                            symbol: modelData.symbol
                            selected: modelData.selected
                            onClicked: card.viewModel.chooseScenario(index)
                        }
                    }
                }
            }
            Section {
                title: qsTr("Who You Are")

                IslandTextField {
                    TextBound.length: TextBound.longest
                    width: parent.width
                    label: qsTr("Who You Are")
                    prompt: qsTr("e.g. Senior Java developer, 8 years of backend work")
                    text: card.viewModel.role
                    onTextEdited: card.viewModel.role = text
                    Keys.onEscapePressed: card.viewModel.close()
                }
            }
            Section {
                title: qsTr("Extra Context")

                IslandFieldBackground {
                    width: parent.width
                    height: 76

                    ScrollView {
                        anchors.fill: parent
                        anchors.margins: ThemeMetrics.assistantEditorInset
                        ScrollBar.vertical.policy: ScrollBar.AlwaysOff

                        TextArea {
                            TextBound.length: TextBound.longest
                            Accessible.name: qsTr("Extra Context")
                            text: card.viewModel.context
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: ThemeType.islandFieldFont
                            color: ThemeColours.islandText
                            background: null
                            padding: 0
                            onTextChanged: if (text !== card.viewModel.context) card.viewModel.context = text
                        }
                    }
                }
            }
            Text {
                width: parent.width - ThemeMetrics.spacingXxs
                text: qsTr("These details shape the assistant's answers for this session only. Save a reusable setup as a template in Settings ▸ AI Assistant.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: ThemeType.assistantNoteFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            }
            AssistantManageLink {
                title: qsTr("Manage Templates…")
                onClicked: card.viewModel.manageTemplates()
            }
        }
    }
}
