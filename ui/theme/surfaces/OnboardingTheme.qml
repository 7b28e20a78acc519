// OnboardingTheme: the look of the first-run window, which no other surface uses (ui/theme/).
// What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The desktop asks for dark colours: the window sets this from its view model, and its pages,
    // cards and films draw dark.
    property bool dark: false
    readonly property color windowBackground: dark ? "#242426" : ThemeColours.windowBackground
    readonly property color textPrimary: dark ? "#f5f5f7" : ThemeColours.textPrimary
    // Light enough on a badge of a dark card (5.1 to 1).
    readonly property color textSecondary: dark ? "#aeaeb2" : ThemeColours.textSecondary
    readonly property color separator: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.1)
    // The desktop style's controls (buttons, switches, the practice editor) in the dark.
    readonly property color darkControl: "#3a3a3c"
    readonly property color darkControlLight: "#48484a"
    readonly property color darkControlShade: "#1c1c1e"
    readonly property color darkField: "#1c1c1e"
    // The track of a switch that is off: the settings' own, or its light counterpart on the dark
    // window, where the settings' dark tint of the page would not show.
    readonly property color switchTrack: dark ? Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.22)
                                              : ThemeColours.controlTrack

    // The window's fixed size.
    readonly property int windowWidth: 720
    readonly property int windowHeight: 580
    // How far a page slides in and out as the steps change.
    readonly property real pageSlide: 70

    // A page's header: the tile with its symbol, the title and the line under it.
    readonly property real headerTile: 46
    readonly property real headerTileRadius: 12
    readonly property real headerSymbol: 21
    readonly property int headerTitleFont: 26
    readonly property int headerSubtitleFont: 15
    readonly property int headerSpacing: 14
    readonly property int headerBottom: 18
    readonly property int headerLineSpacing: 3

    // The footer under every page, its buttons and the progress capsules.
    readonly property int footerSide: 24
    readonly property int footerTop: 12
    readonly property int footerBottom: 20
    readonly property int footerSpacing: 14
    readonly property real continueMinWidth: 88
    // The practice step's shortcut editor, above "Change Shortcut…".
    readonly property real shortcutEditorWidth: 440
    readonly property real shortcutEditorPadding: 16
    readonly property real capsuleLong: 20
    readonly property real capsuleShort: 7
    readonly property int capsuleSpacing: 6
    readonly property real capsulePassedOpacity: 0.35
    readonly property real capsuleAheadOpacity: 0.14

    // The set-up page: its margins, the cards and their rows.
    readonly property int setupSide: 44
    readonly property int setupTop: 34
    readonly property int setupBottom: 16
    readonly property real cardRadius: 12
    readonly property real cardFillOpacity: 0.04
    readonly property int cardInset: 14
    readonly property int rowVertical: 9
    readonly property real rowIcon: 34
    readonly property real rowIconRadius: 9
    readonly property real rowSymbol: 15
    readonly property real rowIconFillOpacity: 0.14
    readonly property int rowTitleFont: 14
    readonly property real rowCheck: 20
    readonly property real rowProgressWidth: 96
    readonly property real tagFillOpacity: 0.07
    readonly property real optionalIcon: 24
    readonly property real optionalIconRadius: 7
    readonly property real optionalSymbol: 11
    readonly property int optionalVertical: 11
    // The opened optional section scrolls into view 80 ms after it opens, over 300 ms.
    readonly property int optionalScrollDelay: 80
    readonly property int optionalScrollDuration: 300
    // The note under the cards while Continue is blocked comes and goes over 250 ms, easing in
    // and out.
    readonly property int blockedNoteDuration: 250

    // The ready page: its check mark and title, the key sheet's caps, badges and rows.
    readonly property real readyCheck: 50
    readonly property real readyCheckMark: 28
    // How high the check mark bounces as the page is shown.
    readonly property real readyCheckBounce: 8
    readonly property int readyTitleFont: 28
    readonly property int readySheetTop: 22
    readonly property real badgeMinWidth: 30
    readonly property real badgeHeight: 17
    readonly property int keyRowSpacing: 18
    readonly property int keyActionSpacing: 7
    // The sheet's keys 32 high with their labels at 16 (its key combinations take the small
    // caps, 19 high); its actions' titles at 12.5.
    readonly property real sheetKeycap: 32
    readonly property int sheetKeycapFont: 16
    readonly property real sheetActionFont: 12.5

    // The practice page: its exercise chips, the language picker and the editor.
    readonly property real chipHeight: 30
    readonly property real chipFillOpacity: 0.06
    readonly property real languageWidth: 200
    readonly property real editorHeight: 140
    // The dictation status beside the practice keys: voice bars and "Listening…", or the dots.
    readonly property int practiceStatusSpacing: 7
    readonly property int practiceBarCount: 5
    readonly property real practiceBarsTallest: 14
    readonly property real practiceDot: 6
    readonly property color editorFill: dark ? darkField : "#ffffff"
    readonly property real editorDoneEdge: 1.5
    readonly property real editorDoneEdgeOpacity: 0.7
    // An exercise done: its message comes up from 4 below as it fades in, and its chip's check
    // mark grows from almost nothing.
    readonly property real doneMessageOffset: 4
    readonly property real chipCheckFromScale: 0.01
}
