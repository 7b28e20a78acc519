// The title of a pop-out card: its text upper-case in the 11-point bold system font, slightly
// spaced, in white at half opacity.
import QtQuick
import Korvane.Ui

Text {
    textFormat: Text.PlainText
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    font.pixelSize: IslandControlsTheme.popoutTitleFont
    font.bold: true
    font.letterSpacing: IslandControlsTheme.popoutTitleTracking
    font.capitalization: Font.AllUppercase
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
    elide: Text.ElideRight
    maximumLineCount: 1
}
