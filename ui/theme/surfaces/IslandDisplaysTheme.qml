// IslandDisplaysTheme: the look of the island's Displays page, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The Displays page: cards of 12 points' padding with a 30-point glyph tile (radius 8), a
    // 13-point name over 11-point sizes, a 26-point round turn-off button, the level in 24 points
    // on a wide card (12 on a narrow one, in 38 points), the brightness slider 26 high; the side
    // column's rows are 34 high with a 26-point symbol circle 9 before the texts and a corner
    // radius of 9. A narrow card stacks its glyph row 7 above the name, its level 5 above the
    // slider, and the keep-off question's countdown 7 above its buttons.
    readonly property real cardPadding: 12
    readonly property real glyphTile: 30
    readonly property real glyphRadius: 8
    readonly property int glyphFont: 14
    readonly property int nameFont: 13
    readonly property int subtitleFont: 11
    readonly property real powerButton: 26
    readonly property int powerFont: 12
    readonly property int widePercentFont: 24
    readonly property int narrowPercentFont: 12
    readonly property real narrowPercentWidth: 38
    readonly property real tagFont: 10.5
    readonly property real optionRow: 34
    readonly property real optionRadius: 9
    readonly property real optionGap: 9
    readonly property real narrowHeaderGap: 7
    readonly property real narrowControlsGap: 5
    readonly property real questionGap: 7
    readonly property real optionTitleFont: 12.5
    readonly property real optionCaptionFont: 10.5
    readonly property real settingsFont: 11.5
    readonly property real settingsLink: 18
}
