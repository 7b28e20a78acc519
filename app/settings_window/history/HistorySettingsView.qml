// The History pane of the settings window: one grouped form of three sections, how long assistant
// sessions are kept, the saved sessions, and the label series.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Assistant
import Korvane.Ui

SettingsForm {
    id: page

    required property HistorySettingsViewModel viewModel

    implicitWidth: 560
    implicitHeight: 720

    AssistantSessionRetentionSection {
        Layout.fillWidth: true
        model: page.viewModel.retention
    }
    AssistantSessionListSection {
        Layout.fillWidth: true
        model: page.viewModel.sessions
    }
    AssistantLabelListSection {
        Layout.fillWidth: true
        model: page.viewModel.labels
    }
}
