// One labelled text field of the remote engine editor: its bound is the most any field holds
// unless the row names its own, with the digits and the rule of a number's field.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: row

    property string label
    property string prompt
    property string value
    property bool masked: false
    property int bound: field.TextBound.longest
    property bool digits: false
    property string rule
    signal edited(string value)

    Layout.fillWidth: true
    spacing: ThemeMetrics.spacingL

    Text {
        Layout.preferredWidth: 130
        text: row.label
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        color: row.enabled ? ThemeColours.textPrimary : ThemeColours.textTertiary
    }
    SettingsTextField {
        id: field

        TextBound.length: row.bound
        TextBound.digits: row.digits
        TextBound.rule: row.rule
        Layout.fillWidth: true
        visible: !row.masked
        Accessible.name: row.label
        placeholderText: row.prompt
        // Only the field the row shows holds its value: a hidden field is still read on the
        // accessibility bus, and a key must never be there in the clear.
        text: row.masked ? "" : row.value
        inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
        font.pixelSize: ThemeType.fontBody
        onTextEdited: row.edited(text)
    }
    // A masked row has no prompt: a secret field shows none.
    SettingsSecretField {
        id: secret

        Layout.fillWidth: true
        visible: row.masked
        label: row.label
        text: row.masked ? row.value : ""
        onTextEdited: row.edited(secret.text)
    }
}
