// IslandAppsTheme: the look of the island's Apps page, which no other surface uses (ui/theme/).
// What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The Apps page: its accent (0.38 / 0.66 / 1.0); tiles 84 high and at least 72 wide, 4
    // apart (radius 12), a 48-point icon well, the name at 11 medium (85 %, 45 % without an
    // icon), a 4-point running dot at 75 %, a lifted or marked tile on white at 12 %; the Add
    // Apps well 44 (radius 11) edged at 30 % with its plus at 60 %; the grid 172 high over a
    // 20-point footer (name at 12 semibold, detail at 45 %, hint at 40 %); 18-point edge fades;
    // the picker's 26-point header, and tiles 56 high and 72 wide of 32-point icons; a tile menu's
    // symbols stand in a frame 16 wide.
    readonly property color accent: Qt.rgba(0.38, 0.66, 1.0, 1)
    readonly property real tile: 84
    readonly property real tileRadius: 12
    readonly property real icon: 48
    readonly property real glyph: 34
    readonly property color name: Qt.rgba(1, 1, 1, 0.85)
    readonly property color nameMissing: Qt.rgba(1, 1, 1, 0.45)
    readonly property color lifted: Qt.rgba(1, 1, 1, 0.12)
    readonly property real well: 44
    readonly property real wellRadius: 11
    readonly property color wellEdge: Qt.rgba(1, 1, 1, 0.3)
    readonly property color plus: Qt.rgba(1, 1, 1, 0.6)
    readonly property real grid: 172
    readonly property real footer: 20
    readonly property color detail: Qt.rgba(1, 1, 1, 0.45)
    readonly property color hint: Qt.rgba(1, 1, 1, 0.4)
    readonly property real fade: 18
    readonly property real header: 26
    readonly property real pickerIconSize: 32
    readonly property real pickerTile: 56
    // A picker tile is at least 66 wide: the columns share the list's width.
    readonly property real pickerTileMinWidth: 66
    // A picker tile: corners of 10, a pinned app's tint of the accent at 16 %, the keyboard's
    // selection ringed 1.5 wide, the name at 10.5 set 3 in, the pinned badge 5 right of the
    // icon's corner and 4 up.
    readonly property real pickerTileRadius: 10
    readonly property color pinnedTint: Qt.rgba(0.38, 0.66, 1.0, 0.16)
    readonly property real selectionRing: 1.5
    readonly property real pickerNameFont: 10.5
    readonly property real pickerNameInset: 3
    readonly property real badgeShiftX: 5
    readonly property real badgeShiftY: 4
    // A section's title line: 20 high (the list scrolls to the rows under its edge).
    readonly property real sectionTitle: 20
    readonly property color sectionText: Qt.rgba(1, 1, 1, 0.5)
    readonly property color emptyGlyph: Qt.rgba(1, 1, 1, 0.4)
    readonly property color emptyText: Qt.rgba(1, 1, 1, 0.55)
    readonly property real emptyWidth: 460
    readonly property real emptySymbol: 28
    // A lifted tile's shadow: black at 50 %, blurred by 10, 5 points down.
    readonly property color shadow: Qt.rgba(0, 0, 0, 0.5)
    readonly property real liftShadowRadius: 10
    readonly property real liftShadowY: 5
    // The running dot stands 3 below the name.
    readonly property real dotGap: 3
    readonly property real menuSymbolFrame: 16
}
