// A connector server's name with the warning triangle, in the caption font, medium and orange.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: label

    property string name

    spacing: Theme.spacingXs

    SymbolIcon {
        symbol: "exclamationmark.triangle.fill"
        size: Theme.fontCaption + Theme.spacingXxs
        color: Theme.warning
    }
    Text {
        text: label.name
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontCaption
        font.weight: Font.Medium
        color: Theme.warning
    }
}
