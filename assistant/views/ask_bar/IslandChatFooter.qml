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

    spacing: AssistantAskBarTheme.footerSpacing
    implicitHeight: Math.max(18, implicitContentHeight)
    readonly property real implicitContentHeight: status.visible ? status.implicitHeight
                                                                 : warning.visible ? warning.implicitHeight
                                                                                   : hints.implicitHeight

    RowLayout {
        id: status

        Layout.leftMargin: ThemeMetrics.spacingXs
        visible: footer.viewModel.footerKind === IslandChatPageModel.Busy
                 || footer.viewModel.footerKind === IslandChatPageModel.Attaching
        spacing: ThemeMetrics.spacingM

        ProgressSpinner {
            implicitWidth: 12
            implicitHeight: 12
            color: ThemeColours.islandText
        }
        Text {
            text: footer.viewModel.footerText
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            font.pixelSize: AssistantAskBarTheme.statusFont
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    RowLayout {
        id: warning

        Layout.leftMargin: ThemeMetrics.spacingXs
        Layout.fillWidth: true
        visible: footer.viewModel.footerKind === IslandChatPageModel.Warning
        spacing: ThemeMetrics.spacingM

        IslandChatWarning {
            Layout.fillWidth: true
            Layout.maximumWidth: Math.ceil(implicitWidth)
            message: footer.viewModel.footerText
        }
        LinkText {
            visible: footer.viewModel.composer.offersModelDownload
            text: qsTr("Download It")
            color: ThemeColours.assistantAccent
            font.pixelSize: AssistantAskBarTheme.warningFont
            onActivated: footer.viewModel.composer.downloadOnDeviceModel()
        }
        LinkText {
            visible: footer.viewModel.composer.offersModelSettings
            text: qsTr("Open Settings")
            color: ThemeColours.assistantAccent
            font.pixelSize: AssistantAskBarTheme.warningFont
            onActivated: footer.viewModel.composer.openChatModelSettings()
        }
    }

    Row {
        id: hints

        Layout.leftMargin: ThemeMetrics.spacingXs
        visible: footer.viewModel.footerKind === IslandChatPageModel.Hints
        spacing: AssistantAskBarTheme.footerSpacing

        Repeater {
            model: footer.viewModel.footerHints

            Row {
                id: hint

                required property var modelData

                spacing: ThemeMetrics.spacingXs

                KeycapView {
                    anchors.verticalCenter: parent.verticalCenter
                    caps: hint.modelData.caps
                    spoken: hint.modelData.key
                    dark: true
                    small: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: hint.modelData.label
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    font.pixelSize: AssistantAskBarTheme.statusFont
                }
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }
}
