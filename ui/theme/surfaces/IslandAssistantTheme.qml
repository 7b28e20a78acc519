// IslandAssistantTheme: the look of the island's assistant button, menu, peek and strip, which
// no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The assistant's island surfaces. The recording dot: 5 across on the strip (4 right and 2 up
    // of its symbol's corner), 7 on the band button (1 right and 1 up), fading over 400 ms. The
    // strip: 10 in from each side, the elapsed time bold at 11 in a frame 32 wide. The peek: 16
    // in from each side, 12 from the strip, rows 10 apart; the mode symbol at 15 on a circle 34
    // across, the title at 14, the subtitle at 11; the round button 28 across.
    readonly property real stripDot: 5
    readonly property real stripDotShiftX: 4
    readonly property real stripDotShiftY: 2
    readonly property real buttonDot: 7
    readonly property real buttonDotShift: 1
    readonly property real stripInset: 10
    readonly property real elapsedFont: 11
    readonly property real elapsedWidth: 32
    readonly property real peekInset: 16
    readonly property real peekGap: 12
    readonly property real peekRowGap: 10
    readonly property real peekControlGap: 8
    readonly property real peekSymbol: 15
    readonly property real peekBadge: 34
    readonly property real peekTitleFont: 14
    readonly property real peekSubtitleFont: 11
    readonly property color subtitle: Qt.rgba(1, 1, 1, 0.55)

    // The assistant's menu: a card 344 wide with a header 14 high and two mode buttons 36 high
    // (corner 9, their symbols in a frame 18 wide).
    readonly property real menuWidth: 344
    readonly property real menuHeaderHeight: 14
    readonly property real modeButtonHeight: 36
    readonly property real modeButtonRadius: 9
    readonly property real modeSymbolWidth: 18
}
