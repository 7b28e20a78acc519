// DictationTheme: the look of dictation's views: the recording HUD and the settings pages, which
// no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // A speech model's tile: the accent while the model is active, casting the accent at 35 %
    // blurred by 4; else the quaternary grey at 40 %, which its languages chip takes too.
    readonly property color tileShadow: Qt.rgba(ThemeColours.activeFill.r, ThemeColours.activeFill.g, ThemeColours.activeFill.b, 0.35)
    readonly property real tileShadowRadius: 4
    readonly property color tileFill: Qt.rgba(ThemeColours.textQuaternary.r, ThemeColours.textQuaternary.g, ThemeColours.textQuaternary.b, 0.4 * ThemeColours.textQuaternary.a)
    // The "Active" badge 1.5 in above and below, its check 3 before its word; the languages chip
    // 7 in at the sides and 2.5 above and below, its globe 3.5 before its words.
    readonly property real badgeInset: 1.5
    readonly property real badgeGap: 3
    readonly property real chipSide: 7
    readonly property real chipInset: 2.5
    readonly property real chipGap: 3.5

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
    // on its tint stands out 4.5 to 1 there only over a backing this dark, a message's white text
    // over black at 60 % (at 45 % it stood out 3.4 to 1).
    readonly property color hudChipBacking: Qt.rgba(0, 0, 0, 0.75)
    readonly property color hudMessageBacking: Qt.rgba(0, 0, 0, 0.6)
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
