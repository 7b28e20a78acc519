// A setting's title with a caption under it in the caption font.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: label

    property string title
    property string caption

    spacing: SettingsWindowTheme.settingsLabelSpacing

    Text {
        Layout.fillWidth: true
        text: label.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
    }
    Text {
        Layout.fillWidth: true
        visible: label.caption !== ""
        text: label.caption
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
}
