// IslandDictationTheme: the look of the island's dictation button, badge, peek and strip, which
// no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The dictation surfaces. The Dictate button: a disc 28 across, its bars (4, 13 high) or dots
    // (4 across), its tick at 12 and its waveform at 13, white at 0.88 when idle. The strip: 10
    // in from each side, 6 between its parts, the leading mark in a frame 28 wide, the right
    // column 32 wide, the clock bold at 11 shrinking to 70%; the badge at 11 in the row and at 12
    // in its own row (14 in from each side), shrinking to 80%, its parts 5 apart, the arrow at
    // 9; the voice bars 5, the dots 5 across. The peek: 16 in from each side, its row 56 high
    // with 10 between its parts, the title at 15 over the badge 3 below.
    readonly property real button: 28
    readonly property real buttonBarsTallest: 13
    readonly property real buttonDot: 4
    readonly property real buttonTick: 12
    readonly property real buttonWaveform: 13
    readonly property color buttonIdleSymbol: Qt.rgba(1, 1, 1, 0.88)
    readonly property real stripInset: 10
    readonly property real stripSpacing: 6
    readonly property real stripLeading: 28
    readonly property real stripTrailing: 32
    readonly property real stripClockFont: 11
    readonly property real stripClockShrink: 0.7
    readonly property real stripBadgeFont: 11
    readonly property real badgeRowFont: 12
    readonly property real badgeRowInset: 14
    readonly property real badgeShrink: 0.8
    readonly property real badgeSpacing: 5
    readonly property real badgeArrow: 9
    readonly property color badgeSource: Qt.rgba(1, 1, 1, 0.5)
    readonly property color badgeArrowTone: Qt.rgba(1, 1, 1, 0.45)
    readonly property int stripBars: 5
    readonly property real stripDot: 5
    readonly property real peekInset: 16
    readonly property real peekRow: 56
    readonly property real peekSpacing: 10
    readonly property real peekTitleFont: 15
    readonly property real peekTitleGap: 3
    readonly property real peekBadgeFont: 12
    readonly property real peekMinimumGap: 8
}
