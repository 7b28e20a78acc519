// IslandCameraMirrorTheme: the look of the camera mirror and its options, which no other surface
// uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and
// ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The camera mirror's own green: its tool button while the mirror shows.
    readonly property color green: Qt.rgba(0.2, 0.82, 0.42, 1)
    // The camera mirror: its status in white on the black picture (its symbol at 20, its message
    // at 11.5; its buttons on white at 16 %: the text button's title at 11 padded 10 aside and 5
    // above and below, the round buttons' symbols at 11), the control bar a dark capsule with a
    // faint edge, its buttons 26 across with their symbols at 11, on no circle unless on.
    readonly property color symbol: Qt.rgba(1, 1, 1, 0.55)
    readonly property color message: Qt.rgba(1, 1, 1, 0.85)
    readonly property color buttonFill: Qt.rgba(1, 1, 1, 0.16)
    readonly property real buttonTitleSize: 11
    readonly property real buttonPaddingX: 10
    readonly property real buttonPaddingY: 5
    readonly property real buttonSymbolSize: 11
    readonly property color barFill: Qt.rgba(0, 0, 0, 0.6)
    readonly property color barEdge: Qt.rgba(1, 1, 1, 0.16)
    readonly property real symbolSize: 20
    readonly property real symbolFrame: 24
    readonly property real messageSize: 11.5
    readonly property real buttonSize: 26
    readonly property real iconButtonSize: 28
    readonly property real symbolButtonSize: 36
    readonly property real statusSpacing: 7
    readonly property real barPadding: 3
    readonly property real barSpacing: 2
    // The picture's and the status's fade, and the bar's and the outline's as the pointer comes
    // and goes.
    readonly property int fadeMs: 200
    readonly property int hoverMs: 150
    // The mirror's options: a 280-wide dark card of chips and camera rows under a header 14 high,
    // its note on screen sharing dimmed while the mirror is hidden from it and red while it shows.
    readonly property real optionsWidth: 280
    readonly property real optionsHeader: 14
    readonly property color optionsFill: Qt.rgba(0.13, 0.13, 0.13, 1)
    readonly property color optionsEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color optionsDivider: Qt.rgba(1, 1, 1, 0.08)
    readonly property color chipFill: Qt.rgba(1, 1, 1, 0.09)
    readonly property color sharedRed: Qt.rgba(1, 0.27, 0.23, 1)
    readonly property real optionsRadius: 14
    readonly property real chipRadius: 8
    readonly property real chipHeight: 26
    readonly property real rowHeight: 28
    readonly property real rowLabelWidth: 56
    readonly property real rowSymbolWidth: 18
    readonly property real optionsText: 12
    readonly property real optionsSmallText: 11
}
