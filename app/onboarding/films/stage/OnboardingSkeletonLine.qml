// A grey line standing for text in a film: a capsule of the given size, colour and opacity.
import QtQuick
import Korvane.Ui

Rectangle {
    id: line

    property color tint: OnboardingFilmTheme.islandInk
    property real fade: 1

    radius: height / 2
    color: ThemeColours.withAlpha(line.tint, line.fade)
    Accessible.ignored: true
}
