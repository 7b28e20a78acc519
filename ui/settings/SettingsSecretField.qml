// The settings' field for a secret such as an API key: SettingsTextField's face, with dots for
// what is typed. It stands on a plain TextInput: Qt 6.4's TextField drops its accessible name
// while it masks its text, which left a screen reader a field without a name. On the
// accessibility bus it is a "password text" under its label that reads as its dots, never as
// what was typed (ui/accessibility/masked_text_accessibility.h). It sets no Accessible.role: Qt
// Quick would then announce each new text whole, the secret in the clear, to every listener.
import QtQuick
// TextBound is a type of this module's C++ side, which its files see only through it.
import Korvane.Ui

Rectangle {
    id: field

    property alias text: input.text
    // What the field is for, as the label beside it says ("API Key").
    property string label
    signal textEdited

    implicitWidth: ThemeMetrics.controlHeight * 5
    implicitHeight: ThemeMetrics.controlHeight
    radius: ThemeMetrics.controlRadius
    color: ThemeColours.controlFill
    border.width: input.activeFocus ? 2 * ThemeMetrics.spacingHairline : ThemeMetrics.spacingHairline
    border.color: input.activeFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

    TextInput {
        id: input

        anchors.fill: parent
        leftPadding: ThemeMetrics.spacingM
        rightPadding: ThemeMetrics.spacingM
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        activeFocusOnTab: true
        selectByMouse: true
        echoMode: TextInput.Password
        // A key is kept in the keyring, which holds more.
        TextBound.length: TextBound.longest
        inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                          | Qt.ImhNoAutoUppercase
        font.pixelSize: ThemeType.fontBody
        color: ThemeColours.textPrimary
        selectionColor: input.palette.highlight
        selectedTextColor: input.palette.highlightedText
        Accessible.name: field.label
        onTextEdited: field.textEdited()
    }
}
