// AssistantPicturesTheme: the look of the assistant's picture viewer, which no other surface
// uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and
// ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // A picture viewer's floating toolbar: a capsule of the window's material with a faint edge
    // and a soft shadow, its buttons' side and symbol, and the divider between its groups.
    readonly property color barFillLight: Qt.rgba(0.97, 0.97, 0.98, 0.94)
    readonly property color barFillDark: Qt.rgba(0.17, 0.17, 0.19, 0.94)
    readonly property color barShadow: Qt.rgba(0, 0, 0, 0.25)
    readonly property real barInset: 6
    readonly property real barSideInset: 10
    readonly property real barSpacing: 4
    readonly property real buttonSize: 26
    readonly property real symbolSize: 14
    readonly property real dividerHeight: 16
    readonly property real percentWidth: 42
    // Behind a picture in the picture viewer: the grey under a page.
    readonly property color underPage: "#d8d8dc"
}
