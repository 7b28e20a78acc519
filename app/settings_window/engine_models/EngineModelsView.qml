// The Engine Models pane: the on-device models with the leftover folders of earlier versions,
// then the remote engines, each opened in the editor by a click, and "Add Model".
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

SettingsForm {
    id: page

    required property EngineModelsViewModel viewModel

    SettingsSection {
        Layout.fillWidth: true
        header: qsTr("On-Device Models")
        footer: qsTr("Gemma runs entirely on this computer \u2014 your text never leaves your device. It powers Cleanup, Translation, the Selected Text tools and the AI Assistant, except where you pick a remote model below.")
                + "\n" + qsTr("Keep both if you like \u2014 only the model marked In Use is loaded into memory.")

        // By count, so that a row's change (a download begun, failed) updates the row in place:
        // rebuilt, it would lose the keyboard focus its controls had.
        Repeater {
            model: page.viewModel.onDevice.rows.length

            PolishModelRow {
                required property int index

                Layout.fillWidth: true
                row: page.viewModel.onDevice.rows[index]
                viewModel: page.viewModel.onDevice
            }
        }
        Repeater {
            model: page.viewModel.strays

            StrayInstallRow {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                detail: qsTr("From a previous version of Korvane. Nothing uses these.")
                name: modelData.name
                reclaimTitle: modelData.reclaimTitle
                confirmMessage: modelData.confirmMessage
                onDeleteRequested: page.viewModel.deleteStray(index)
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        RowLayout {
            Layout.leftMargin: ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingS

            Text {
                text: qsTr("Remote Models")
                Accessible.role: Accessible.Heading
                Accessible.name: text
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            BetaBadge {}
        }
        SettingsSection {
            Layout.fillWidth: true
            footer: page.viewModel.remoteFooter + "\n"
                    + qsTr("You can also add Claude Code, which reads a project folder on this computer before answering \u2014 so the AI Assistant can talk about your actual code. It needs Claude Code installed and signed in.")

            Text {
                visible: page.viewModel.remoteModels.length === 0
                text: qsTr("No remote models added yet.")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Repeater {
                model: page.viewModel.remoteModels

                ItemDelegate {
                    id: remoteRow

                    required property var modelData
                    required property int index

                    Layout.fillWidth: true
                    padding: ThemeMetrics.spacingXxs
                    // Tab reaches the row (a click does not focus it), where a frame
                    // shows it; Space, Return or Enter then open it.
                    focusPolicy: Qt.TabFocus
                    Keys.onReturnPressed: page.viewModel.editRemoteModel(index)
                    Keys.onEnterPressed: page.viewModel.editRemoteModel(index)
                    Accessible.role: Accessible.Button
                    Accessible.name: [modelData.name, modelData.address, modelData.detail]
                                     .filter(part => part !== "").join(", ")
                    Accessible.onPressAction: page.viewModel.editRemoteModel(index)
                    onClicked: page.viewModel.editRemoteModel(index)

                    FocusFrame {
                        inside: true
                        cornerRadius: ThemeMetrics.radiusSmall
                    }

                    background: Rectangle {
                        radius: ThemeMetrics.radiusSmall
                        color: remoteRow.hovered ? ThemeColours.hoverFill : "transparent"
                    }
                    contentItem: RowLayout {
                        spacing: ThemeMetrics.spacingXl

                        Rectangle {
                            implicitWidth: 30
                            implicitHeight: 30
                            radius: ThemeMetrics.radiusRemoteTile
                            color: ThemeColours.quietFill

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: remoteRow.modelData.symbol
                                size: 15
                                weight: Font.Medium
                                color: ThemeColours.textSecondary
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: ThemeMetrics.spacingXxs

                            Text {
                                Layout.fillWidth: true
                                text: remoteRow.modelData.name
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontBody
                                font.weight: Font.Medium
                                color: ThemeColours.textPrimary
                            }
                            Text {
                                Layout.fillWidth: true
                                text: remoteRow.modelData.detail === "" ? remoteRow.modelData.address
                                      : remoteRow.modelData.address + "  \u00B7  " + remoteRow.modelData.detail
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: ThemeType.fontCaption
                                color: ThemeColours.textSecondary
                            }
                        }
                        SymbolIcon {
                            symbol: "chevron.right"
                            size: ThemeType.fontCaption
                            weight: Font.DemiBold
                            color: ThemeColours.textTertiary
                        }
                    }
                }
            }
            PushButton {
                text: qsTr("Add Model")
                icon.source: "image://symbol/plus/" + ThemeColours.textPrimary.toString().substring(1)
                Accessible.name: qsTr("Add Model")
                onClicked: page.viewModel.addModel()
            }
        }
    }
}
