// A fade at the top or bottom edge of a scrolling Home grid or editor, from black at the edge to
// clear; it takes no pointer input.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: fade

    property bool atTop: true

    height: IslandHomeTheme.fade
    Accessible.ignored: true
    gradient: Gradient {
        GradientStop {
            position: 0
            color: fade.atTop ? ThemeColours.islandAppsFadeEdge : ThemeColours.islandAppsFadeClear
        }
        GradientStop {
            position: 1
            color: fade.atTop ? ThemeColours.islandAppsFadeClear : ThemeColours.islandAppsFadeEdge
        }
    }
}
