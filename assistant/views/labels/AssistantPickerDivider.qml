// A full-width hairline between the sections of an assistant card.
import QtQuick
import Korvane.Ui

Rectangle {
    width: parent ? parent.width : 0
    height: visible ? 1 : 0
    color: ThemeColours.assistantDivider
}
