// IslandDownloadsTheme: the look of the island's Downloads page, strip and Home widget, which no
// other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and
// ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The Downloads page: its accent and amber warning; a 26-point toolbar over a 186-point main
    // area, 8 apart; list rows 31 high (radius 8, every other one shaded at 4 %), their picture
    // and name 9 apart, icon tiles 90 high and at least 86 wide, 6 apart (radius 12), their texts
    // 5 below the picture and 5 in from the sides; pictures 20 in a row and 48 in a tile; the
    // bar's track at 14 %, a held bar at 45 %; cell buttons on grey 0.26, 22 in a row and 20 in a
    // tile; the pickers on white at 6 % (radius 9) with their chosen chip at 18 % (radius 7), a
    // chip's warning, name and count 5 apart; the menu 250 wide, rows 28 high, on grey 0.16
    // (radius 12) edged at 12 %.
    readonly property color accent: Qt.rgba(0.25, 0.62, 1.0, 1)
    readonly property color amber: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property real toolbar: 26
    readonly property real area: 186
    readonly property real row: 31
    readonly property real rowRadius: 8
    readonly property color rowShade: Qt.rgba(1, 1, 1, 0.04)
    readonly property real tile: 90
    readonly property real tileWidth: 86
    readonly property real tileRadius: 12
    readonly property real rowPictureGap: 9
    readonly property real tileGap: 5
    readonly property real tileTextInset: 5
    readonly property real rowPicture: 20
    readonly property real rowNameFont: 12.5
    readonly property real tilePicture: 48
    readonly property real rowBarWidth: 130
    readonly property real rowBar: 3
    readonly property real tileBar: 4
    // The bar over a picture's foot casts a shadow, black at 60 % blurred by 2.
    readonly property color barShadow: Qt.rgba(0, 0, 0, 0.6)
    readonly property real barShadowRadius: 2
    // A cell lights, and shows its buttons, as the pointer comes over 0.12 s; the menu's rows
    // hold their symbols in a column 16 wide.
    readonly property int hoverFade: 120
    readonly property real menuSymbolWidth: 16
    // The page's cards: 24 in from the sides; the introduction's and the not-allowed card's parts
    // 7 apart, the empty card's 6.
    readonly property real messageInset: 24
    readonly property real messageGap: 7
    readonly property color track: Qt.rgba(1, 1, 1, 0.14)
    readonly property color heldBar: Qt.rgba(1, 1, 1, 0.45)
    // A bar without a total shows a quarter of its track; a sweep crosses it in 1.4 s, a fill
    // follows its fraction over 0.25 s.
    readonly property real barQuarter: 0.25
    readonly property int barSweepMotion: 1400
    readonly property int barFillMotion: 250
    readonly property color buttonFill: Qt.rgba(0.26, 0.26, 0.26, 1)
    readonly property real rowButton: 22
    readonly property real tileButton: 20
    readonly property color pickerFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property real pickerRadius: 9
    readonly property color chosen: Qt.rgba(1, 1, 1, 0.18)
    readonly property real chipHeight: 22
    readonly property real chipWidth: 180
    readonly property real chipLabelGap: 5

    readonly property color dim: Qt.rgba(1, 1, 1, 0.5)
    readonly property color faint: Qt.rgba(1, 1, 1, 0.4)
    readonly property color heldText: Qt.rgba(1, 1, 1, 0.6)
    // A held file's status, and a finished file's age, in the widget.
    readonly property color quiet: Qt.rgba(1, 1, 1, 0.45)
    // A tile's name.
    readonly property color tileName: Qt.rgba(1, 1, 1, 0.95)
    readonly property color messageText: Qt.rgba(1, 1, 1, 0.55)
    readonly property color emptyGlyph: Qt.rgba(1, 1, 1, 0.35)
    readonly property color capsuleFill: Qt.rgba(1, 1, 1, 0.16)
    readonly property real glyph: 22
    readonly property real messageWidth: 470
    // The Downloads band button: its selection circle and the new-files dot (7 across).
    readonly property color buttonSelected: Qt.rgba(1, 1, 1, 0.2)
    readonly property real newDot: 7
    readonly property color dotEdge: "black"
    // The ring's track and the corners of a thumbnail in a row or tile.
    readonly property color ringTrack: Qt.rgba(1, 1, 1, 0.16)
    readonly property real pictureRadius: 2
    // The Downloads widget on Home: its header, files and ring.
    readonly property real widgetHeader: 16
    readonly property real widgetRow: 26
    readonly property real widgetTile: 78
    readonly property real widgetRowPicture: 18
    readonly property real widgetLargePicture: 40
    readonly property real widgetTilePicture: 44
    readonly property real widgetRadius: 9
    readonly property real widgetRing: 14
    readonly property real widgetRingLine: 1.5
    // The widget's files: their names at 11.5 (10.5 in a tile), details at 10.5 (9.5 in a tile),
    // a row's picture and name 7 apart and 5 in, the header's symbol at 13 and 5 from its age.
    readonly property real widgetNameFont: 11.5
    readonly property real widgetDetailFont: 10.5
    readonly property real widgetTileDetailFont: 9.5
    readonly property real widgetRowGap: 7
    readonly property real widgetRowInset: 5
    readonly property real widgetSymbol: 13
    readonly property real widgetHeaderGap: 5
}
