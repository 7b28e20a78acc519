// What a History list shows with nothing to list: a symbol, a title and a line of detail, centred.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: state

    property string title
    property string symbol
    property string detail

    Layout.fillWidth: true
    Layout.topMargin: SettingsWindowTheme.historyEmptyStateMargin
    Layout.bottomMargin: SettingsWindowTheme.historyEmptyStateMargin
    spacing: ThemeMetrics.spacingS

    SymbolIcon {
        Layout.alignment: Qt.AlignHCenter
        symbol: state.symbol
        size: 26
        weight: Font.Light
        color: ThemeColours.textSecondary
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: state.title
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        font.weight: Font.DemiBold
        color: ThemeColours.textPrimary
    }
    Text {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: state.detail
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
}
