// The island's single-line text field, 28 high: white 12-point text 10 in from either side on the
// field background, with its prompt in white at 30% while it is empty; assistive tools know it by
// its label.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

TextField {
    property string prompt
    // What the field is for, as the text beside it says ("Who You Are").
    property string label

    Accessible.name: label
    Accessible.description: prompt

    placeholderText: prompt
    placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
    color: ThemeColours.islandText
    selectionColor: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.5)
    font.pixelSize: ThemeType.islandFieldFont
    leftPadding: IslandControlsTheme.fieldInset
    rightPadding: IslandControlsTheme.fieldInset
    topPadding: 0
    bottomPadding: 0
    implicitHeight: IslandControlsTheme.fieldHeight
    verticalAlignment: TextInput.AlignVCenter
    background: IslandFieldBackground {}
}
