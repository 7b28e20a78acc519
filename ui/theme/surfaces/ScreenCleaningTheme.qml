// ScreenCleaningTheme: the look of the screen-cleaning panels, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The screen-cleaning panels: black over every display, the cleaning guide in white on them.
    readonly property color fill: "#000000"
    readonly property color text: "#ffffff"
    readonly property color textSecondary: Qt.rgba(1, 1, 1, 0.65)
    // The guide's description, its hint line, and the circles behind its symbol and Esc key.
    readonly property color description: Qt.rgba(1, 1, 1, 0.60)
    readonly property color hint: Qt.rgba(1, 1, 1, 0.85)
    readonly property color symbolCircle: Qt.rgba(1, 1, 1, 0.07)
    readonly property color keyCircle: Qt.rgba(1, 1, 1, 0.10)
    readonly property color keyRing: Qt.rgba(1, 1, 1, 0.25)
    // The guide's title, description and hint sizes, and the gaps under its symbol and text.
    readonly property int titleSize: 30
    readonly property int descriptionSize: 16
    readonly property int hintSize: 14
    readonly property int symbolGap: 24
    readonly property int hintGap: 40
    // The Esc key's circle, 40 across, and the Escape ring round it, a 2.5-point line; a new hint
    // cross-fades with the last, and the line takes its width, over 0.2 s.
    readonly property real escapeKey: 40
    readonly property real escapeRingLine: 2.5
    readonly property int hintChange: 200
}
