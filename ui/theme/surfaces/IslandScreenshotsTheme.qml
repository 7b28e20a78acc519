// IslandScreenshotsTheme: the look of the island's screenshot tool: its page, card, strip and
// shelf, which no other surface uses (ui/theme/). What views share is in ThemeColours,
// ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The Screenshots page: the rows of a capsule 5 apart, the empty shelf's title at 14, the
    // strip's page buttons on grey 0.24, and a card's badges 5 in from its corners.
    readonly property real rowSpacing: 5
    readonly property int messageFont: 14
    readonly property color pageButtonFill: Qt.rgba(0.24, 0.24, 0.24, 1)
    readonly property real cardInset: 5

    // The screenshot views' accent (the busy button, the strip and peek symbols, the message
    // symbol); the button's symbol (13) and seconds (12); the mode tiles (17-point symbols in a box
    // 20 high, corners of 11) and the delay buttons (corners of 8); the result card's size line
    // and titles (14), status lines (11.5, their icons 10), message symbol (20 in a 40 circle),
    // text box (corners of 9), placeholder symbol (18), and the close button moved 4 out.
    readonly property color accent: Qt.rgba(0.72, 0.56, 1.0, 1)

    readonly property int symbolFont: 13
    readonly property int secondsFont: 12
    readonly property int modeSymbolFont: 17
    readonly property real modeSymbolBox: 20
    readonly property real tileRadius: 11
    readonly property real delayRadius: 8
    readonly property int titleFont: 14
    readonly property real statusFont: 11.5
    readonly property int statusIconFont: 10
    readonly property int messageSymbolFont: 20
    readonly property real messageCircle: 40
    readonly property real textBoxRadius: 9
    readonly property real thumbnailRadius: 10
    readonly property int placeholderFont: 18
    readonly property real closeShift: 4
}
