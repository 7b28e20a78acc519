// A connector server's name with the warning triangle, in the caption font, medium and orange.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: label

    property string name

    spacing: ThemeMetrics.spacingXs

    SymbolIcon {
        symbol: "exclamationmark.triangle.fill"
        size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
        color: ThemeColours.warning
    }
    Text {
        text: label.name
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption
        font.weight: Font.Medium
        color: ThemeColours.warning
    }
}
