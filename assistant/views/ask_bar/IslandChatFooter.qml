// The line under the chat's composer: a spinner and what the ask bar is busy with, its warning
// (with a link that downloads the on-device model when a question failed without it), or the
// keys that work here.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Ui

RowLayout {
    id: footer

    required property IslandChatPageModel viewModel

    spacing: Theme.chatFooterSpacing
    implicitHeight: Math.max(18, implicitContentHeight)
    readonly property real implicitContentHeight: status.visible ? status.implicitHeight
                                                                 : warning.visible ? warning.implicitHeight
                                                                                   : hints.implicitHeight

    RowLayout {
        id: status

        Layout.leftMargin: Theme.spacingXs
        visible: footer.viewModel.footerKind === IslandChatPageModel.Busy
                 || footer.viewModel.footerKind === IslandChatPageModel.Attaching
        spacing: Theme.spacingM

        ProgressSpinner {
            implicitWidth: 12
            implicitHeight: 12
            color: Theme.islandText
        }
        Text {
            text: footer.viewModel.footerText
            textFormat: Text.PlainText
            color: Theme.withAlpha(Theme.islandText, 0.55)
            font.pixelSize: Theme.chatStatusFont
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    RowLayout {
        id: warning

        Layout.leftMargin: Theme.spacingXs
        Layout.fillWidth: true
        visible: footer.viewModel.footerKind === IslandChatPageModel.Warning
        spacing: Theme.spacingM

        IslandChatWarning {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            message: footer.viewModel.footerText
        }
        LinkText {
            visible: footer.viewModel.composer.offersModelDownload
            text: qsTr("Download It")
            color: Theme.assistantAccent
            font.pixelSize: Theme.chatWarningFont
            onActivated: footer.viewModel.composer.downloadOnDeviceModel()
        }
        LinkText {
            visible: footer.viewModel.composer.offersModelSettings
            text: qsTr("Open Settings")
            color: Theme.assistantAccent
            font.pixelSize: Theme.chatWarningFont
            onActivated: footer.viewModel.composer.openChatModelSettings()
        }
    }

    Row {
        id: hints

        Layout.leftMargin: Theme.spacingXs
        visible: footer.viewModel.footerKind === IslandChatPageModel.Hints
        spacing: Theme.chatFooterSpacing

        Repeater {
            model: footer.viewModel.footerHints

            Row {
                id: hint

                required property var modelData

                spacing: Theme.spacingXs

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: cap.implicitWidth + 2 * Theme.chatAnswerSpacing
                    implicitHeight: cap.implicitHeight + 2 * Theme.spacingXxs
                    radius: Theme.chatKeyCapRadius
                    color: Theme.withAlpha(Theme.islandText, 0.1)

                    Text {
                        id: cap

                        anchors.centerIn: parent
                        text: hint.modelData.key
                        textFormat: Text.PlainText
                        color: Theme.withAlpha(Theme.islandText, 0.7)
                        font.pixelSize: Theme.chatKeyCapFont
                        font.weight: Font.DemiBold
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: hint.modelData.label
                    textFormat: Text.PlainText
                    color: Theme.withAlpha(Theme.islandText, 0.5)
                    font.pixelSize: Theme.chatStatusFont
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
