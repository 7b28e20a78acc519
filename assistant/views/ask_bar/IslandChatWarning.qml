// A warning line of the chat page: an orange triangle, then the message (already in the user's
// language) in at most two lines.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    property string message

    spacing: Theme.spacingS

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        symbol: "exclamationmark.triangle.fill"
        size: Theme.fontCaption
        color: Theme.islandOrange
        Accessible.ignored: true
    }
    Text {
        Layout.fillWidth: true
        text: parent.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.chatWarningFont
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
