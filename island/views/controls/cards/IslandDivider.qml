// A horizontal rule of the island's cards: 1 point high, white at 10%.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitHeight: 1
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
}
