// DictationTheme: the look of dictation's views: the recording HUD and the settings pages, which
// no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The active choice among several (the speech model in use): its tile, badge, tile edge and
    // the tint of its row.
    readonly property color activeEdge: Qt.rgba(ThemeColours.activeFill.r, ThemeColours.activeFill.g, ThemeColours.activeFill.b, 0.35)

    // The accent of translation: its symbols and marks.
    readonly property color translationAccent: "#af52de"

    // A floating card's drop shadow.
    readonly property color cardShadow: Qt.rgba(0, 0, 0, 0.28)
    // A prominent button: its fill and its fill while pressed.
    readonly property color buttonFill: ThemeColours.link
    readonly property color buttonFillPressed: "#0851b0"

    // The recording HUD, drawn in white and its dictation's tint over whatever is below it.
    readonly property color hudText: "#ffffff"
    readonly property color hudTextSecondary: Qt.rgba(1, 1, 1, 0.8)
    readonly property color hudTextTertiary: Qt.rgba(1, 1, 1, 0.65)
    // The soft dark glow behind the HUD, from its centre outwards.
    readonly property color hudShade: Qt.rgba(0, 0, 0, 0.7)
    readonly property color hudShadeClear: Qt.rgba(0, 0, 0, 0)
    // The dark backing of a chip (the header's and the instruction's) and of a message capsule,
    // and the outline of bars and dots. The HUD may stand over a white page: a chip's white text
    // on its tint stands out 4.5 to 1 there only over a backing this dark.
    readonly property color hudChipBacking: Qt.rgba(0, 0, 0, 0.75)
    readonly property color hudMessageBacking: Qt.rgba(0, 0, 0, 0.45)
    readonly property color hudOutline: Qt.rgba(0, 0, 0, 0.28)
    readonly property real hudGlyphSize: 12
    readonly property real hudChipSymbolSize: 9.5
    readonly property real hudArrowSymbolSize: 8.5
    // The HUD's own steps: the gap inside a chip, a chip's and a capsule's insets, the gap
    // between level bars and between dots.
    readonly property real hudChipGap: 5
    readonly property real hudChipInsetH: 9
    readonly property real hudChipInsetV: 3
    readonly property real hudMessageInsetH: 14
    readonly property real hudInstructionInsetH: 11
    readonly property real hudBarGap: 3.5
    readonly property real hudDotGap: 9
}
