// One replacement rule: the spoken phrase, an arrow, what is written instead, and a delete button.
// Every keystroke goes straight into the rule.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: row

    // From the rules list: the rule's two texts.
    required property string phrase
    required property string replacement
    signal phraseEdited(string text)
    signal replacementEdited(string text)
    signal deleteRequested

    spacing: ThemeMetrics.spacingM

    SettingsTextField {
        TextBound.length: TextBound.longest
        Layout.fillWidth: true
        Layout.topMargin: ThemeMetrics.spacingHairline
        Layout.bottomMargin: ThemeMetrics.spacingHairline
        placeholderText: qsTr("Spoken Phrase")
        Accessible.name: qsTr("Spoken Phrase")
        text: row.phrase
        font.pixelSize: ThemeType.fontBody
        onTextEdited: row.phraseEdited(text)
    }
    SymbolIcon {
        symbol: "arrow.right"
        size: ThemeType.fontCaption
        color: ThemeColours.textTertiary
    }
    SettingsTextField {
        TextBound.length: TextBound.longest
        Layout.fillWidth: true
        placeholderText: qsTr("Replace with")
        Accessible.name: qsTr("Replace with")
        text: row.replacement
        font.pixelSize: ThemeType.fontBody
        onTextEdited: row.replacementEdited(text)
    }
    ToolButton {
        id: deleteButton

        flat: true
        Accessible.name: qsTr("Delete Rule")
        Accessible.onPressAction: row.deleteRequested()
        contentItem: SymbolIcon {
            symbol: "trash"
            size: ThemeType.fontCallout
            color: ThemeColours.textSecondary
        }
        onClicked: row.deleteRequested()

        HoverToolTip {
            control: deleteButton
            hovering: deleteButton.hovered
            text: qsTr("Delete Rule")
            delay: 500
        }
    }
}
