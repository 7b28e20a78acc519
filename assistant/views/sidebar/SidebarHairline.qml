// The sessions sidebar's separator: a line 1 point high across its width, white at 8%.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitHeight: ThemeMetrics.spacingHairline
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)
}
