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
    // The sentence is the layout's own item, its box drawn behind it: a box sized from the text's
    // height took the height the text had before the layout gave it its width, a word a line.
    Text {
        Layout.fillWidth: true
        padding: SettingsWindowTheme.examplePadding
        text: block.sentence
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCallout
        color: block.isResult ? ThemeColours.textPrimary : ThemeColours.textSecondary

        Rectangle {
            anchors.fill: parent
            z: -1
            radius: SettingsWindowTheme.exampleRadius
            color: block.isResult ? SettingsWindowTheme.exampleResultFill
                                  : SettingsWindowTheme.exampleInputFill
        }
    }
}
