// The search field of a History list: a magnifying glass, the field, and a button that empties it
// while it holds text.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: search

    property string prompt
    property string query

    signal edited(string query)

    Layout.fillWidth: true
    Layout.topMargin: ThemeMetrics.spacingXxs
    Layout.bottomMargin: ThemeMetrics.spacingXxs
    spacing: ThemeMetrics.spacingS

    SymbolIcon {
        symbol: "magnifyingglass"
        size: ThemeType.fontBody
        color: ThemeColours.textSecondary
    }
    SettingsTextField {
        id: field

        TextBound.length: TextBound.longest
        Layout.fillWidth: true
        placeholderText: search.prompt
        Accessible.name: search.prompt
        text: search.query
        font.pixelSize: ThemeType.fontBody
        onTextEdited: search.edited(text)
    }
    ToolButton {
        visible: search.query !== ""
        flat: true
        Accessible.name: qsTr("Clear")
        Accessible.onPressAction: search.edited("")
        onClicked: search.edited("")

        contentItem: SymbolIcon {
            symbol: "xmark.circle.fill"
            size: 12
            color: ThemeColours.textSecondary
        }
    }
}
