// AssistantAskBarTheme: the look of the ask bar and the island's Chat page it draws, which no
// other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics
// and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // A saved session's row in the assistant's sessions list: its corner.
    readonly property real sessionRowRadius: 8

    // The width a long chat title keeps while the engine's name gives way (a third of the page).
    readonly property real titleFloor: 170
    readonly property real engineFont: 11.5
    readonly property real bubbleFont: 13.5
    readonly property real metaFont: 10.5
    readonly property real statusFont: 11
    readonly property real warningFont: 11.5
    readonly property real keyCapFont: 10
    readonly property real progressFont: 12.5
    readonly property real rowFont: 13
    readonly property real detailFont: 11.5
    readonly property real timeFont: 11
    readonly property real footerSpacing: 14
    readonly property real searchSpacing: 7
    // The inset of a picture's remove button around its symbol.
    readonly property real removeInset: 3
    readonly property int scrollDuration: 300
}
