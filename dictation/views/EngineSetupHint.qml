// The row under an engine picker while the chosen engine cannot run yet: why, and the way to the
// Engine Models settings.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

SettingsSection {
    id: hint

    property string symbol
    property string message
    signal openRequested

    RowLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingL

        SymbolIcon {
            symbol: hint.symbol
            size: ThemeType.fontBody
            color: ThemeColours.textSecondary
        }
        Text {
            Layout.fillWidth: true
            text: hint.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.textPrimary
        }
        Item {
            Layout.minimumWidth: ThemeMetrics.spacingM
        }
        PushButton {
            text: qsTr("Open Engine Models")
            font.pixelSize: ThemeType.fontCallout
            onClicked: hint.openRequested()
        }
    }
}
