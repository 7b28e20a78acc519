// A message under a settings row: a warning triangle and wrapping caption text in one tint.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: label

    property string message
    property color tint: Theme.failure

    spacing: Theme.spacingXs

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        symbol: "exclamationmark.triangle.fill"
        size: Theme.fontCaption + Theme.spacingXxs
        color: label.tint
    }
    Text {
        Layout.fillWidth: true
        text: label.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontCaption
        color: label.tint
    }
}
