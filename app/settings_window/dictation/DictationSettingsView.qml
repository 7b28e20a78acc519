// The Dictation pane: the dictation shortcut, the microphone with its level test and the spoken
// language, then the rows of the seven dictation pages, each with its live value.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

ScrollView {
    id: page

    required property DictationSettingsViewModel viewModel

    contentWidth: availableWidth
    clip: true

    component Group: Rectangle {
        default property alias rows: content.data

        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 2 * ThemeMetrics.spacingL
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.groupFill
        border.color: ThemeColours.groupEdge
        border.width: 1

        ColumnLayout {
            id: content

            anchors.fill: parent
            anchors.margins: ThemeMetrics.spacingL
            spacing: ThemeMetrics.spacingM
        }
    }

    ColumnLayout {
        width: page.availableWidth
        spacing: ThemeMetrics.spacingXl

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingXl

            Group {
                ShortcutRowView {
                    model: page.viewModel.startRecordingRow
                }
                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Microphone")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    ComboBox {
                        Layout.preferredWidth: 240
                        Accessible.name: qsTr("Microphone")
                        model: page.viewModel.microphones
                        currentIndex: page.viewModel.microphoneIndex
                        font.pixelSize: ThemeType.fontBody
                        onActivated: index => page.viewModel.microphoneIndex = index
                    }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Input Level")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    MicrophoneLevelTest {
                        test: page.viewModel.levelTest
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingS

                Group {
                    RowLayout {
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Spoken Language")
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textPrimary
                        }
                        ComboBox {
                            Layout.preferredWidth: 240
                            visible: page.viewModel.languagePickable
                            Accessible.name: qsTr("Spoken Language")
                            model: page.viewModel.languages
                            currentIndex: page.viewModel.languageIndex
                            font.pixelSize: ThemeType.fontBody
                            onActivated: index => page.viewModel.languageIndex = index
                        }
                        Text {
                            visible: !page.viewModel.languagePickable
                            text: page.viewModel.fixedLanguage
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textSecondary
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: ThemeMetrics.spacingM
                    Layout.rightMargin: ThemeMetrics.spacingM
                    text: page.viewModel.languageFooter
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            Group {
                Repeater {
                    model: page.viewModel.firstRows

                    delegate: SettingsPageRow {
                        required property var modelData
                        required property int index

                        title: modelData.title
                        symbol: modelData.symbol
                        tint: modelData.tint
                        value: modelData.value
                        attention: modelData.attention
                        onActivated: page.viewModel.openPage(index)
                    }
                }
            }
            Group {
                Repeater {
                    model: page.viewModel.secondRows

                    delegate: SettingsPageRow {
                        required property var modelData
                        required property int index

                        title: modelData.title
                        symbol: modelData.symbol
                        tint: modelData.tint
                        value: modelData.value
                        attention: modelData.attention
                        onActivated: page.viewModel.openPage(5 + index)
                    }
                }
            }
        }
    }
}
