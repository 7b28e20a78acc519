// A message under a settings row: a warning triangle and wrapping caption text in one tint.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: label

    property string message
    property color tint: ThemeColours.failure

    spacing: ThemeMetrics.spacingXs

    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        symbol: "exclamationmark.triangle.fill"
        size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
        color: label.tint
    }
    Text {
        Layout.fillWidth: true
        text: label.message
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: label.tint
    }
}
