// A warning: the orange triangle and the text beside it.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: attention

    property string text

    spacing: ThemeMetrics.spacingXs
    Accessible.role: Accessible.StaticText
    Accessible.name: attention.text

    // Beside the first line of a text that wraps.
    SymbolIcon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: ThemeMetrics.spacingXxs
        symbol: "exclamationmark.triangle.fill"
        size: ThemeType.fontBody
        color: ThemeColours.warning
    }
    Text {
        Layout.fillWidth: true
        text: attention.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
    }
}
