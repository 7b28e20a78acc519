// A text caret: 1.5 × 15 points in the accent colour, blinking on and off every 0.55 s; steady
// with reduced motion.
import QtQuick
import Korvane.Ui

Rectangle {
    id: caret

    property bool still: false
    property bool lit: true

    width: 1.5
    height: 15
    color: OnboardingFilmTheme.caret
    opacity: caret.still || caret.lit ? 1 : 0
    Accessible.ignored: true

    Timer {
        interval: 550
        repeat: true
        running: !caret.still && caret.visible
        onTriggered: caret.lit = !caret.lit
    }
}
