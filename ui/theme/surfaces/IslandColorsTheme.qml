// IslandColorsTheme: the look of the island's colour picker: its page, card, button and peek,
// which no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The colour tool's views (the Colours page): the colour in hand (swatch 126 high, corner 14,
    // code 15 points; actions 26 across), contrast chips (28 high, corner 9, samples 24 by 20 with
    // corner 5), format rows (19 high, corner 6, 11-point titles, 11.5-point codes shrinking to
    // 85%, radios 18 wide), the history (its header 14 high and 7 above the tiles; tiles 30 across,
    // corner 7, 7 apart; Clear History 20 high, padded 9), the pick capsule (30 high) and the
    // columns' widths; the system green and orange of the contrast marks and copied checks.
    readonly property real pageHeight: 230
    readonly property real inHandWidth: 200
    readonly property real listWidth: 372
    readonly property real columnGap: 16
    readonly property real swatchHeight: 126
    readonly property real swatchRadius: 14
    readonly property real swatchFont: 15
    readonly property real swatchEdge: 1
    readonly property color swatchOutline: Qt.rgba(1, 1, 1, 0.14)
    readonly property real badgeFont: 9
    readonly property real badgeHeight: 15
    readonly property real actionSize: 26
    readonly property real actionSymbol: 11
    readonly property color actionFill: Qt.rgba(0, 0, 0, 0.35)
    readonly property color actionEdge: Qt.rgba(1, 1, 1, 0.2)
    readonly property real chipHeight: 28
    readonly property real chipRadius: 9
    readonly property color chipFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property real sampleWidth: 24
    readonly property real sampleHeight: 20
    readonly property real sampleRadius: 5
    readonly property real chipFont: 12
    readonly property real markFont: 9.5
    readonly property color green: Qt.rgba(0.2, 0.78, 0.35, 1)
    readonly property real rowHeight: 19
    readonly property real rowRadius: 6
    readonly property real rowTitleFont: 11
    readonly property real rowValueFont: 11.5
    readonly property real rowValueShrink: 0.85
    readonly property real rowMark: 14
    readonly property real radioWidth: 18
    readonly property real tile: 30
    readonly property real tileRadius: 7
    readonly property real tileGap: 7
    // The empty page's stack, its "No Colors Yet" title and the extra room above its Pick button;
    // the Copy As list's rows.
    readonly property real emptySpacing: 7
    readonly property int emptyTitle: 14
    readonly property real emptyPickExtraGap: 4
    readonly property real formatListSpacing: 7
    readonly property real selectedRadius: 9
    readonly property real historyGap: 7
    readonly property real historyHeader: 14
    readonly property real confirmHeight: 20
    readonly property real confirmPadding: 9
    readonly property real pickHeight: 30
    readonly property real pickPadding: 14
    readonly property real pickFont: 12.5
    readonly property real emptySymbol: 24
    readonly property real emptyTextWidth: 380
    readonly property color clearRed: Qt.rgba(1, 0.23, 0.19, 0.85)
    // The result card of a pick (in the peek): 352 by 124, its swatch 104 wide with corner 12 and
    // its code at 12, its header line 18 high.
    readonly property real resultWidth: 352
    readonly property real resultHeight: 124
    readonly property real resultSwatchWidth: 104
    readonly property real resultSwatchRadius: 12
    readonly property real resultSwatchFont: 12
    readonly property real resultHeader: 18
    // The colour picker's tool button: the dot of the newest colour, 9 across on a 1.5-point ring.
    readonly property real buttonDot: 9
    readonly property real buttonDotRing: 1.5
}
