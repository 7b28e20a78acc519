// One block of the Cleanup page's example: its label in small capitals over the sentence on a
// rounded fill (quiet for what is said, accent-tinted for what is inserted).
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: block

    property string label
    property string sentence
    property bool isResult

    spacing: SettingsWindowTheme.exampleBlockSpacing

    Text {
        text: block.label.toUpperCase()
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption2
        font.weight: Font.DemiBold
        color: ThemeColours.textTertiary
    }
    Rectangle {
        Layout.fillWidth: true
        Layout.preferredHeight: sentenceText.implicitHeight + 2 * SettingsWindowTheme.examplePadding
        radius: SettingsWindowTheme.exampleRadius
        color: block.isResult ? SettingsWindowTheme.exampleResultFill
                              : SettingsWindowTheme.exampleInputFill

        Text {
            id: sentenceText

            x: SettingsWindowTheme.examplePadding
            y: SettingsWindowTheme.examplePadding
            width: parent.width - 2 * SettingsWindowTheme.examplePadding
            text: block.sentence
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCallout
            color: block.isResult ? ThemeColours.textPrimary : ThemeColours.textSecondary
        }
    }
}
