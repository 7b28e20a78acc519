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
        spacing: ThemeMetrics.spacingM

        ProgressSpinner {
            implicitWidth: ThemeType.fontBody
            implicitHeight: ThemeType.fontBody
            color: ThemeColours.textSecondary
        }
        Text {
            text: qsTr("Looking for Claude Code…")
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: help.installed === RemoteModelEditViewModel.Yes
        spacing: ThemeMetrics.spacingXs

        SymbolIcon {
            Layout.alignment: Qt.AlignTop
            symbol: "checkmark.circle.fill"
            size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
            color: ThemeColours.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Claude Code is installed. If a check fails with a sign-in error, run “claude” in a terminal once and sign in.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: help.installed === RemoteModelEditViewModel.No
        spacing: ThemeMetrics.spacingM

        RowLayout {
            spacing: ThemeMetrics.spacingXs

            SymbolIcon {
                symbol: "exclamationmark.triangle.fill"
                size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
                color: ThemeColours.warning
            }
            Text {
                text: qsTr("Claude Code isn't installed on this computer.")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCaption
                font.weight: Font.Medium
                color: ThemeColours.warning
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Install it in a terminal with this, then run “claude” once and sign in:")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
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
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
}
