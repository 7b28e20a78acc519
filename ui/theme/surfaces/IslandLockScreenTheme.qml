// IslandLockScreenTheme: the look of the widgets over the lock screen, which no other surface
// uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and
// ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // Widgets over the lock screen: glass cells with the Home tiles' corners (white at 12 %, 7 %
    // more under the pointer, a white edge at 14 %), 24 points inside the panel; the unlock
    // hint's lock at 16 and its text at 12 semibold.
    readonly property real margin: 24
    readonly property color glass: Qt.rgba(1, 1, 1, 0.12)
    readonly property color hover: Qt.rgba(1, 1, 1, 0.07)
    readonly property color edge: Qt.rgba(1, 1, 1, 0.14)
    readonly property int hintSymbol: 16
    readonly property int hintText: 12
    // The song card with nothing playing: the note at 30 (white at 35 %) 7 over "Nothing playing"
    // at 14 semibold (60 %).
    readonly property int songSymbol: 30
    readonly property color songSymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int songText: 14
    readonly property real songGap: 7
    readonly property color songTextColor: Qt.rgba(1, 1, 1, 0.6)
}
