// A separator under a title row: white at 8%, 1 point high, as wide as it is given.
import QtQuick
import Korvane.Ui

Rectangle {
    implicitHeight: 1
    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)
}
