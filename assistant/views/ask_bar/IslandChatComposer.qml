// The chat's composer: the pictures going with the question, the question's field (its prompt
// while empty) with the capture buttons, the paste button while the clipboard holds an image,
// and the send button, on a rounded card. The field (IslandChatField) takes the keyboard whenever
// the ask bar asks.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: composer

    required property AskBarViewModel viewModel

    cornerRadius: ThemeMetrics.islandCardRadius
    implicitHeight: Math.max(46, column.implicitHeight + 2 * ThemeMetrics.spacingM)

    // A button that adds a picture: the symbol in its tint on a faint circle.
    component PictureButton: IslandButton {
        id: button

        property string symbol
        property color tint: ThemeColours.assistantAccent
        property string help

        enabled: !composer.viewModel.isAttaching
        kind: IslandButtonStyle.Tool
        HoverToolTip {
            control: button
            hovering: button.hovered
            text: button.help
            delay: 0
        }

        contentItem: Rectangle {
            implicitWidth: 30
            implicitHeight: 30
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: button.symbol
                size: ThemeType.fontBody
                weight: Font.DemiBold
                color: button.tint
            }
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.leftMargin: ThemeMetrics.spacingXl
        anchors.rightMargin: ThemeMetrics.spacingXl
        anchors.topMargin: ThemeMetrics.spacingM
        anchors.bottomMargin: ThemeMetrics.spacingM
        spacing: ThemeMetrics.spacingM

        Row {
            visible: composer.viewModel.attachments.length > 0
            spacing: ThemeMetrics.spacingM

            Repeater {
                model: composer.viewModel.attachments

                AskAttachmentChip {
                    required property var modelData
                    required property int index

                    image: composer.viewModel.thumbnail(index)
                    label: modelData.label
                    onRemoved: composer.viewModel.removeAttachment(modelData.id)
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingM

            Item {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignBottom
                implicitHeight: field.implicitHeight + 2 * ThemeMetrics.spacingS

                IslandChatField {
                    id: field

                    anchors.fill: parent
                    anchors.topMargin: ThemeMetrics.spacingS
                    anchors.bottomMargin: ThemeMetrics.spacingS
                    text: composer.viewModel.draft
                    focusRequest: composer.viewModel.focusRequest
                    onEdited: typed => composer.viewModel.draft = typed
                    onSubmitted: composer.viewModel.submit()
                }
                // The field draws no prompt of its own.
                Text {
                    anchors.left: field.left
                    anchors.top: field.top
                    visible: composer.viewModel.draft === ""
                    text: qsTr("Ask Korvane\u2026")
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
                    font.pixelSize: field.measuring.fontSize
                    Accessible.ignored: true
                }
            }

            Row {
                Layout.alignment: Qt.AlignBottom
                spacing: ThemeMetrics.spacingS

                PictureButton {
                    symbol: "camera.viewfinder"
                    help: composer.viewModel.captureHelp(AskBarViewModel.Screen)
                    Accessible.name: composer.viewModel.captureLabel(AskBarViewModel.Screen)
                    onClicked: composer.viewModel.captureScreen()
                }
                PictureButton {
                    symbol: "camera.on.rectangle"
                    help: composer.viewModel.captureHelp(AskBarViewModel.FrontWindow)
                    Accessible.name: composer.viewModel.captureLabel(AskBarViewModel.FrontWindow)
                    onClicked: composer.viewModel.captureFrontWindow()
                }
            }

            PictureButton {
                Layout.alignment: Qt.AlignBottom
                visible: composer.viewModel.clipboardHasImage
                symbol: "photo.on.rectangle"
                tint: ThemeColours.assistantAccent
                help: qsTr("Add the Image on the Clipboard (Ctrl+V)")
                Accessible.name: qsTr("Add the Image on the Clipboard")
                onClicked: composer.viewModel.pasteImage()
            }

            IslandButton {
                id: askButton

                Layout.alignment: Qt.AlignBottom
                kind: IslandButtonStyle.Tool
                enabled: composer.viewModel.canSubmit
                Accessible.name: qsTr("Ask")
                onClicked: composer.viewModel.submit()

                contentItem: Rectangle {
                    implicitWidth: 30
                    implicitHeight: 30
                    radius: width / 2
                    color: composer.viewModel.canSubmit ? ThemeColours.assistantAccent
                                                        : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "arrow.up"
                        size: ThemeType.fontBody
                        weight: Font.Bold
                        color: composer.viewModel.canSubmit ? ThemeColours.islandFill
                                                            : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                    }
                }

                HoverToolTip {
                    control: askButton
                    hovering: askButton.hovered
                    text: qsTr("Ask")
                }
            }
        }
    }
}
