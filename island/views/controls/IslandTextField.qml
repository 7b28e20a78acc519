// The island's single-line text field, 28 high: white 12-point text 10 in from either side on the
// field background, with its prompt in white at 30% while it is empty; assistive tools know it by
// its label.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

TextField {
    property string prompt
    // What the field is for, as the text beside it says ("Who you are").
    property string label

    Accessible.name: label
    Accessible.description: prompt

    placeholderText: prompt
    placeholderTextColor: Theme.withAlpha(Theme.islandText, 0.3)
    color: Theme.islandText
    selectionColor: Theme.withAlpha(Theme.assistantAccent, 0.5)
    font.pixelSize: Theme.islandFieldFont
    leftPadding: Theme.islandFieldInset
    rightPadding: Theme.islandFieldInset
    topPadding: 0
    bottomPadding: 0
    implicitHeight: Theme.islandFieldHeight
    verticalAlignment: TextInput.AlignVCenter
    background: IslandFieldBackground {}
}
