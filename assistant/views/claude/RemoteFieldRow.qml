// One labelled text field of the remote engine editor.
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
        TextBound.length: TextBound.longest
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
