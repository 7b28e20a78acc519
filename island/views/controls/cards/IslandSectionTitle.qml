// A small section heading of the island's cards: 11-point semibold, white at 60% opacity.
import QtQuick
import Korvane.Ui

Text {
    textFormat: Text.PlainText
    font.pixelSize: IslandControlsTheme.popoutTitleFont
    font.weight: Font.DemiBold
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
}
