// The island's single-line text field: white 12-point text on the field background, with its
// prompt shown while it is empty; assistive tools know it by its label.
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
    placeholderTextColor: Theme.withAlpha(Theme.islandText, 0.35)
    color: Theme.islandText
    selectionColor: Theme.withAlpha(Theme.assistantAccent, 0.5)
    font.pixelSize: Theme.islandFieldFont
    leftPadding: Theme.spacingM
    rightPadding: Theme.spacingM
    topPadding: Theme.spacingS
    bottomPadding: Theme.spacingS
    background: IslandFieldBackground {}
}
