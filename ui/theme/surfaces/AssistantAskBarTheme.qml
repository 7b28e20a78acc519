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
    // The header's round New Chat and Chat History buttons.
    readonly property real headerButton: 26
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
    readonly property int scrollDuration: 300
    // The round button that jumps to the latest message: 28 across, an opaque grey of white 0.2,
    // casting a shadow of black at 45 % blurred by 8, 3 points down.
    readonly property real latestButton: 28
    readonly property color latestFill: Qt.rgba(0.2, 0.2, 0.2, 1)
    readonly property color latestShadow: Qt.rgba(0, 0, 0, 0.45)
    readonly property real latestShadowRadius: 8
    readonly property real latestShadowY: 3
}
