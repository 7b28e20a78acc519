// A recorder: a field-like button showing the shortcut (or its modifier) as key caps, or while it
// captures the prompt to press keys, its edge in the accent colour. `toggled` starts or stops the
// capture.
import QtQuick
import QtQuick.Templates as T
import Korvane.Ui

T.Button {
    id: recorder

    property bool capturing
    property var caps: []
    // What the caps read as (KeycapView.spoken).
    property string spoken
    property string prompt

    signal toggled

    implicitWidth: Math.max(SettingsWindowTheme.recorderMinWidth, contentItem.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(SettingsWindowTheme.recorderHeight, contentItem.implicitHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingXs
    Accessible.name: recorder.capturing ? recorder.prompt : qsTr("Record Shortcut")
    Accessible.onPressAction: recorder.toggled()
    onClicked: recorder.toggled()

    background: Rectangle {
        radius: ThemeMetrics.controlRadius
        color: recorder.down ? ThemeColours.controlPressedFill : ThemeColours.controlFill
        border.width: recorder.capturing ? 2 * ThemeMetrics.spacingHairline : ThemeMetrics.spacingHairline
        border.color: recorder.capturing || recorder.visualFocus ? ThemeColours.focusFrame
                                                                  : ThemeColours.controlEdge
    }
    contentItem: Row {
        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: recorder.capturing
            text: recorder.prompt
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textSecondary
        }
        KeycapView {
            anchors.verticalCenter: parent.verticalCenter
            visible: !recorder.capturing
            caps: recorder.caps
            spoken: recorder.spoken
        }
    }
}
