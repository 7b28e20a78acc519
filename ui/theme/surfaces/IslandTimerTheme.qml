// IslandTimerTheme: the look of the island's timer: its page, button, strip and alert, which no
// other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics
// and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The timer's accent; its band button (symbol 13, time 12, padded 9 while it shows the time)
    // and strip (time 11 in a box 28 wide, padded 10); the page's face (112 across, rings 6 wide,
    // time 27, or 21 from an hour, in a row 30 high inset 14; a bell of 22; the end row's bell 8
    // and time 11, 3 apart), its titles (15) and hints (12) in a column 18 in from the card's top
    // and bottom, its cards (padded 16, the Quick Start card 316 wide, its chips 30 high with
    // corners of 9 and 13-point labels); the dial's wheels (50 wide:
    // chevrons 11 in rows 20 high, numbers 30 in boxes 40 high with corners of 8, units 10; the
    // colon 26 in 10); the capsules (28 high, symbol 10, title 12, 5 apart, padded 12; the band
    // button's symbol and time stand 5 apart too) and the mini button
    // (28); the alert (a bell of 19 on a disc of 44, "Time's Up" 17, its line 12, 84 high; 25 from
    // the strip in its peek) and its card (372 × 108).
    readonly property color accent: Qt.rgba(1.0, 0.6, 0.2, 1)
    readonly property int symbolFont: 13
    readonly property int timeFont: 12
    readonly property real buttonPadding: 9
    readonly property int stripTimeFont: 11
    readonly property real stripTimeWidth: 28
    readonly property real stripPadding: 10
    readonly property real faceDiameter: 112
    readonly property real faceLine: 6
    readonly property int faceTimeFont: 27
    readonly property int faceTimeLongFont: 21
    readonly property real faceRowHeight: 30
    readonly property real faceInset: 14
    readonly property real faceEndGap: 3
    readonly property real faceBell: 22
    readonly property int faceEndSymbolFont: 8
    readonly property int faceEndFont: 11
    readonly property int titleFont: 15
    readonly property int hintFont: 12
    readonly property real cardPadding: 16
    readonly property real dialGap: 24
    readonly property real faceGap: 18
    readonly property real lineGap: 3
    readonly property real textsInset: 18
    readonly property real quickTitleHeight: 14
    readonly property real quickWidth: 316
    readonly property real chipHeight: 30
    readonly property real chipRadius: 9
    readonly property int chipFont: 13
    readonly property real wheelWidth: 50
    readonly property real wheelChevronHeight: 20
    readonly property int wheelChevronFont: 11
    readonly property real wheelValueHeight: 40
    readonly property int wheelValueFont: 30
    readonly property real wheelRadius: 8
    readonly property real wheelChevronRadius: 6
    readonly property int wheelUnitFont: 10
    readonly property int separatorFont: 26
    readonly property real separatorWidth: 10
    readonly property real capsuleHeight: 28
    readonly property int capsuleSymbolFont: 10
    readonly property int capsuleTitleFont: 12
    readonly property real capsulePadding: 12
    readonly property real labelGap: 5
    readonly property real miniDiameter: 28
    readonly property real alertBell: 19
    readonly property real alertDisc: 44
    readonly property int alertTitleFont: 17
    readonly property int alertLineFont: 12
    readonly property real alertHeight: 84
    readonly property real alertPeekGap: 25
    readonly property real alertCardWidth: 372
    readonly property real alertCardHeight: 108
}
