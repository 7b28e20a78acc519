// OnboardingFilmTheme: the look of the first-run window's tour films, their mock screen and the
// pages that show them (the tour pages and the welcome page's pillar cards). Film sizes are in the
// films' own points; pieces that scale with a key's size (OnboardingKeycap) compute theirs there.
pragma Singleton

import QtQuick

QtObject {
    // A new demo's film fades in, and the one it replaces out, over this many milliseconds.
    readonly property int filmFade: 300

    // The soft shadows under the screen and the pieces on it: black at the opacity given, blurred
    // by the radius, moved down by the offset.
    readonly property color screenShadow: Qt.rgba(0, 0, 0, 0.16)
    readonly property real screenShadowRadius: 14
    readonly property real screenShadowY: 6
    readonly property color windowShadow: Qt.rgba(0, 0, 0, 0.2)
    readonly property real windowShadowRadius: 12
    readonly property real windowShadowY: 6
    readonly property color bubbleShadow: Qt.rgba(0, 0, 0, 0.14)
    readonly property real bubbleShadowRadius: 8
    readonly property real bubbleShadowY: 3
    readonly property color cardShadow: Qt.rgba(0, 0, 0, 0.25)
    readonly property real cardShadowRadius: 10
    readonly property real cardShadowY: 5
    readonly property color panelShadow: Qt.rgba(0, 0, 0, 0.3)
    readonly property real panelShadowRadius: 12
    readonly property real panelShadowY: 6
    readonly property color welcomeIconShadow: Qt.rgba(0, 0, 0, 0.18)
    readonly property real welcomeIconShadowRadius: 12
    readonly property real welcomeIconShadowY: 5
    // The tile of the program's icon at the welcome page's 104 points (its picture's tile is 120
    // of 128 with corners of 28).
    readonly property real welcomeIconTile: 97.5
    readonly property real welcomeIconTileRadius: 22.75
    // The blur of a key's shadow at rest and fully pressed (OnboardingKeycap blends the two).
    readonly property real keycapShadowRadius: 2
    readonly property real keycapPressedShadowRadius: 0.5

    // Where films place their pieces on the desk.
    readonly property int deskSide: 34
    readonly property int bubbleKeysSpacing: 16
    readonly property int caretGap: 1
    readonly property int lineGap: 5
    readonly property int askKeysBottom: 22
    readonly property int chatSide: 22
    readonly property int askBarBottom: 12
    readonly property int callSpacing: 18
    readonly property int assistStripSide: 13
    readonly property int captionGap: 8
    readonly property int homeSpacing: 9
    readonly property int weatherSpacing: 7
    readonly property int answerTop: 3
    readonly property int actionsTop: 2

    // The mock screen and its layers.
    readonly property real screenRadius: 14
    readonly property color screenEdge: Qt.rgba(0.11, 0.11, 0.12, 0.12)
    readonly property real menuBarHeight: 20
    readonly property int menuBarSpacing: 10
    readonly property int menuBarSide: 12
    readonly property int menuBarFont: 10
    readonly property color menuInkLight: Qt.rgba(0, 0, 0, 0.72)
    readonly property color menuInkDark: Qt.rgba(1, 1, 1, 0.9)
    readonly property color menuFillLight: Qt.rgba(1, 1, 1, 0.42)
    readonly property color menuFillDark: Qt.rgba(0, 0, 0, 0.3)
    readonly property real menuTitleOpacity: 0.32

    // A mock application window.
    readonly property real windowRadius: 10
    readonly property color windowFillLight: "#ffffff"
    readonly property color windowFillDark: Qt.rgba(0.15, 0.15, 0.15, 1)
    readonly property color windowEdgeLight: Qt.rgba(0, 0, 0, 0.08)
    readonly property color windowEdgeDark: Qt.rgba(0, 0, 0, 0.6)
    readonly property color windowTextLight: "#1d1d1f"
    readonly property color windowTextDark: "#f5f5f7"
    readonly property int titleBarHeight: 22
    readonly property color titleBarLineLight: Qt.rgba(0, 0, 0, 0.1)
    readonly property color titleBarLineDark: Qt.rgba(1, 1, 1, 0.1)
    readonly property int titleBarSide: 6
    readonly property int closeButton: 12
    readonly property int closeSymbol: 6
    readonly property color closeFillLight: Qt.rgba(0, 0, 0, 0.08)
    readonly property color closeFillDark: Qt.rgba(1, 1, 1, 0.12)
    readonly property int windowSide: 14
    readonly property int windowTop: 8
    readonly property int windowBottom: 12
    readonly property int windowLineSpacing: 9
    readonly property int windowTextFont: 13
    // The selection behind a window's text: a light blue under the dark text, a deep one under
    // the light text of the dark appearance (6 to 1).
    readonly property color selectionLight: Qt.rgba(0.70, 0.84, 1.0, 1)
    readonly property color selectionDark: Qt.rgba(0.20, 0.36, 0.60, 1)

    // The mock island and what it holds.
    readonly property color islandFill: "#000000"
    readonly property color islandInk: "#ffffff"
    readonly property real islandEar: 5
    readonly property real islandLargeRadius: 20
    readonly property real islandSmallRadius: 9
    readonly property int stripSide: 14
    readonly property int stripTimeFont: 10
    readonly property int stripSymbolFont: 11
    readonly property int badgeFont: 9
    readonly property int badgeSpacing: 4
    readonly property int bandSpacing: 9
    readonly property int bandSymbolFont: 9
    readonly property real bandLitOpacity: 0.2
    readonly property real bandDimOpacity: 0.45
    readonly property int islandContentSpacing: 10
    readonly property int islandContentSide: 16
    readonly property int islandContentTop: 5

    // The small pieces: speech bubble, voice bars, caret, answer lines.
    readonly property real bubbleRadius: 12
    readonly property color bubbleLight: "#ffffff"
    readonly property color bubbleDark: Qt.rgba(0.2, 0.2, 0.2, 1)
    readonly property int bubbleFont: 12
    readonly property int bubbleSpacing: 7
    readonly property int bubbleSide: 11
    readonly property int bubbleVertical: 8
    readonly property int barSpacing: 2
    readonly property int answerSpacing: 6
    readonly property real answerOpacity: 0.55
    readonly property color caret: "#0a64d8"
    readonly property real skeletonOpacity: 0.22

    // Drawn keys (their measures scale with the key's size).
    readonly property color keycapLight: "#ffffff"
    readonly property color keycapDark: Qt.rgba(0.27, 0.27, 0.27, 1)
    readonly property color keycapEdgeLight: Qt.rgba(0, 0, 0, 0.12)
    readonly property color keycapEdgeDark: Qt.rgba(0, 0, 0, 0.55)
    readonly property color keycapInkLight: "#1d1d1f"
    readonly property color keycapInkDark: "#f5f5f7"
    // The usage label after the keys ("Hold", "×2"): the secondary text of each appearance.
    readonly property color keysModeInkLight: ThemeColours.textSecondary
    readonly property color keysModeInkDark: "#aeaeb2"

    // The films' own pieces.
    readonly property color cardFill: Qt.rgba(0, 0, 0, 0.88)
    readonly property real cardRadius: 12
    readonly property int cardFont: 12
    readonly property int cardInset: 11
    readonly property int cardSpacing: 8
    readonly property int questionFont: 12
    readonly property int questionSide: 10
    readonly property int questionVertical: 6
    readonly property real questionRadius: 11
    readonly property real questionOpacity: 0.45
    readonly property int askBarFont: 11
    readonly property int askBarSide: 12
    readonly property int askBarSymbolFont: 14
    readonly property real askBarFillOpacity: 0.08
    readonly property int answerRowSpacing: 8
    readonly property color panelFill: Qt.rgba(0, 0, 0, 0.92)
    readonly property real panelRadius: 16
    readonly property int panelInset: 12
    readonly property int panelSpacing: 9
    readonly property int panelFont: 11
    readonly property int suggestionFont: 10
    readonly property int suggestionInset: 10
    readonly property real suggestionRadius: 10
    readonly property real tileRadius: 8
    // The call's two people: a tile each, shading down from its colour.
    readonly property color blueCallerTop: Qt.hsva(0.58, 0.35, 0.85, 1)
    readonly property color blueCallerBottom: Qt.hsva(0.58, 0.5, 0.6, 1)
    readonly property color orangeCallerTop: Qt.hsva(0.08, 0.35, 0.85, 1)
    readonly property color orangeCallerBottom: Qt.hsva(0.08, 0.5, 0.6, 1)
    readonly property color speakingRing: "#28cd41"
    readonly property color recordingRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property int meetingFont: 10
    readonly property int meetingSpacing: 6
    readonly property int meetingRowSpacing: 7
    readonly property int meetingSide: 8
    readonly property real meetingRadius: 8
    readonly property int notesFont: 11
    readonly property int notesSpacing: 7
    readonly property int notesInset: 11
    readonly property real notesRadius: 12
    readonly property color coverTop: "#ff5fa2"
    readonly property color coverBottom: "#ff9f43"
    readonly property real coverRadius: 6
    readonly property real homeCardRadius: 12
    readonly property int homeCardSpacing: 8
    readonly property int toolSpacing: 4
    readonly property int toolGroupSpacing: 10
    readonly property int toolSymbolFont: 11
    readonly property int captionFont: 12
    readonly property int captionSide: 11
    readonly property int captionVertical: 5
    readonly property color captionFill: Qt.rgba(0, 0, 0, 0.78)
    // How far a caption rises as it leaves, and comes down from as it arrives.
    readonly property real captionShift: 4
    readonly property int weatherFont: 17
    readonly property int upNextFont: 10
    readonly property int pointerFont: 17
    readonly property int pointerOutlineFont: 19

    // The tour page: film, title, line, demo cards and the island hint.
    readonly property int tourTop: 34
    readonly property int tourTitleFont: 26
    readonly property int tourSubtitleFont: 15
    readonly property int tourTitleTop: 22
    readonly property int tourSubtitleTop: 6
    readonly property int tourCardsTop: 18
    readonly property int tourAccessoryTop: 16
    readonly property int demoCardSpacing: 10
    readonly property int demoCardInset: 10
    readonly property real demoCardRadius: 12
    readonly property real demoIconRadius: 8
    readonly property int demoTitleFont: 13
    readonly property int demoMeetingsFont: 11
    readonly property int demoLineSpacing: 5
    readonly property real demoSelectedFill: 0.12
    readonly property real demoFill: 0.04
    readonly property real demoEdgeOpacity: 0.55
    readonly property real demoIconFill: 0.14
    readonly property int hintFont: 14
    readonly property int hintSide: 18
    readonly property int hintVertical: 10
    readonly property int hintSpacing: 14
    readonly property real hintOpenedFill: 0.12
    readonly property real hintFill: 0.05

    // The welcome page.
    readonly property int welcomeSide: 44
    readonly property int welcomeTop: 10
    readonly property int welcomeTitleFont: 32
    readonly property int welcomeLineFont: 15
    readonly property int welcomeTitleTop: 16
    readonly property int welcomeLineTop: 6
    readonly property int welcomeCardsTop: 26
    readonly property int pillarSpacing: 14
    readonly property int pillarLineSpacing: 8
    readonly property int pillarSide: 12
    readonly property int pillarVertical: 16
    readonly property real pillarRadius: 16
    readonly property real pillarFillOpacity: 0.045
    readonly property real pillarTileRadius: 12
    // How high a tile's symbol bounces as the page appears.
    readonly property real pillarBounce: 5
    readonly property int pillarTitleFont: 15
    readonly property int pillarLineFont: 12
    readonly property int pillarStripSpacing: 7
    readonly property int pillarStripRowSpacing: 4
    readonly property int pillarStripTop: 4
}
