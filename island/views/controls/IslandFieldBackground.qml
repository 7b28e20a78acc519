// The background of the island's input fields: a rounded rectangle of radius 8 in white at 7%,
// with a 1-point inner edge of white at 10%.
import QtQuick
import Korvane.Ui

Rectangle {
    radius: IslandControlsTheme.fieldRadius
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.07)
    border.width: 1
    border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
}
