// IslandControlsTheme: the look of the island's shared controls, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    readonly property real brightnessIconScale: 0.46

    // The island's prominent capsule and capsule button: 28 high, 12 in on either side, their
    // symbol (11) and title (12) 6 apart, in black on the prominent capsule's tint.
    readonly property real capsuleHeight: 28
    readonly property real capsulePadding: 12
    readonly property real capsuleSpacing: 6
    readonly property real capsuleSymbol: 11
    readonly property real capsuleTitle: 12

    // A symbol's bounce when the pointer arrives on a tool or tab: its height in pixels and the
    // milliseconds of its rise and fall.
    readonly property real symbolBounce: 3
    readonly property int symbolBounceRise: 110
    readonly property int symbolBounceFall: 260

    // The island's pop-out cards and their controls, in points: the card's padding, corner (14)
    // and shadow (blurred by 12, 6 down); titles (11 bold, tracked 0.6) and section titles (11 semibold); chips (11.5
    // semibold text, 10-point symbols, 24 high) and the gaps of their rows; choice rows (12-point
    // titles, 26 high, corner 6) in lists padded 4 and spaced 1; input fields (corner 8, 12-point
    // text).
    readonly property real popoutRadius: 14
    readonly property real popoutShadowRadius: 12
    readonly property real popoutShadowY: 6
    readonly property real popoutTitleFont: 11
    readonly property real popoutTitleTracking: 0.6
    readonly property real chipGap: 5
    readonly property real chipInset: 10
    readonly property real chipFlowGap: 6
    readonly property real choiceFont: 12
    readonly property real choiceHeight: 24
    readonly property real choiceInset: 8
    readonly property real choiceCheckGap: 8
    readonly property real choiceCheckSymbol: 10
    readonly property real choiceListRadius: 8
    readonly property real choiceRadius: 6
    readonly property real choiceListInset: 4
    readonly property real fieldRadius: 8
    readonly property real fieldHeight: 28
    readonly property real fieldInset: 10
    // The island's warning line: the triangle (10) and the message (11) 6 apart.
    readonly property real warningSymbol: 10
    readonly property real warningFont: 11
    readonly property real warningGap: 6
    // The copy button: at least 24 square, its symbol 11.
    readonly property real copyButtonSize: 24
    readonly property real copyButtonSymbol: 11
    // The capsule button, measured as the prominent capsule, on white at 16 %.
    readonly property color capsuleFill: Qt.rgba(1, 1, 1, 0.16)
    // The drag bar's track, white at 15 %; the heights its callers grab it by: 18 for a volume,
    // 10 for a song's position.
    readonly property color dragBarTrack: Qt.rgba(1, 1, 1, 0.15)
    readonly property real dragBarVolume: 18
    readonly property real dragBarPosition: 10

    // The search field of a page that holds the keyboard: 11 in at its leading end and 4 at its
    // trailing; its caret 2 by 15 (corners of 1) 1 from the text; its ring 1.5 wide, fading with
    // the magnifier and the caret over 0.15 s; its Clear button 20 square and its Allow Typing
    // chip 20 high.
    readonly property real searchLeading: 11
    readonly property real searchTrailing: 4
    readonly property real caretWidth: 2
    readonly property real caretHeight: 15
    readonly property real caretRadius: 1
    readonly property real caretGap: 1
    readonly property real typingRingWidth: 1.5
    readonly property int typingFade: 150
    readonly property real searchClear: 20
    readonly property real typingChipHeight: 20
}
