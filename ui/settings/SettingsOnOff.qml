// "On" for a set flag, "Off" otherwise: the value of a page row whose page has one switch.
import QtQuick
import Korvane.Ui

Text {
    property bool isOn

    text: isOn ? qsTr("On") : qsTr("Off")
    textFormat: Text.PlainText
    font.pixelSize: ThemeType.fontBody
    color: ThemeColours.textSecondary
}
