// A warning line of the chat page: an orange triangle, then the message (already in the user's
// language) in at most two lines.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    property string message

    spacing: ThemeMetrics.spacingS

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        symbol: "exclamationmark.triangle.fill"
        size: ThemeType.fontCaption
        color: ThemeColours.islandOrange
        Accessible.ignored: true
    }
    Text {
        Layout.fillWidth: true
        text: parent.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: ThemeColours.islandTextSecondary
        font.pixelSize: AssistantAskBarTheme.warningFont
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
