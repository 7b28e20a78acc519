// The "Requirements" section of a Claude Code engine: still looking for the tool, the tool found,
// or how to install it.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

SettingsSection {
    id: help

    // RemoteModelEditViewModel.Installed: unknown, yes or no.
    property int installed: RemoteModelEditViewModel.Unknown

    signal copyRequested(string command)

    header: qsTr("Requirements")

    RowLayout {
        visible: help.installed === RemoteModelEditViewModel.Unknown
        spacing: Theme.spacingM

        ProgressSpinner {
            implicitWidth: Theme.fontBody
            implicitHeight: Theme.fontBody
            color: Theme.textSecondary
        }
        Text {
            text: qsTr("Looking for Claude Code…")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: help.installed === RemoteModelEditViewModel.Yes
        spacing: Theme.spacingXs

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            symbol: "checkmark.circle.fill"
            size: Theme.fontCaption + Theme.spacingXxs
            color: Theme.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: help.installed === RemoteModelEditViewModel.No
        spacing: Theme.spacingM

        RowLayout {
            spacing: Theme.spacingXs

            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                size: Theme.fontCaption + Theme.spacingXxs
                color: Theme.warning
            }
            Text {
                text: qsTr("Claude Code isn't installed on this computer.")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontCaption
                font.weight: Font.Medium
                color: Theme.warning
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Install it in a terminal with this, then run “claude” once and sign in:")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
        ClaudeCodeCommandRow {
            Layout.fillWidth: true
            label: qsTr("npm")
            command: "npm install -g @anthropic-ai/claude-code"
            onCopyRequested: command => help.copyRequested(command)
        }
        Text {
            text: qsTr("Reopen this window after installing.")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption
            color: Theme.textSecondary
        }
    }
}
