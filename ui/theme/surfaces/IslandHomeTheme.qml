// IslandHomeTheme: the look of the island's Home page, its widgets and its editor, which no
// other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics
// and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The Displays widget: a 16-point glyph column, sliders 18 high (20 on a small tile) and the
    // percentage in 34 points.
    readonly property real displayWidgetGlyph: 16
    readonly property real displayWidgetSlider: 18
    readonly property real displayWidgetSmallSlider: 20
    readonly property real displayWidgetPercent: 34
    // Its rows on a medium tile, 7 apart.
    readonly property real displayWidgetRowGap: 7

    // The Home page: tiles 18 round on white at 6 % (9 % lit) edged at 6 % (12 % lit); the widget
    // kit's title at 12 semibold (85 %), value at 22 semibold, caption at 11 medium (50 %), the
    // icon at 15 in a 30-point row, the round button 30 (its symbol at 42 %) on its tint at 18 %;
    // the dashed Edit Widgets tile edged at 14 % with its symbol at 18 and label at 12 (45 %, 85 %
    // hovered); the empty state's symbol at 26 (35 %), title at 14 semibold and text at 11 (50 %),
    // 3 apart, the symbol, texts and button 14 apart;
    // 16-point edge fades. The editor: title 13 semibold, hint 10.5 (45 %), capsules 26 high with
    // labels at 12 semibold (plain on white at 14 %, prominent white, destructive the alert red);
    // page tiles with a 36-point icon well (tint at 20 %), a 20-point remove badge (white, 70 %
    // at rest) and size segments 28 × 20 (current white; else white at 8 %, 18 % hovered); shelf
    // tiles 12 round on white at 5 % (10 % lit) with a 26-point well at 18 % and a green add
    // badge; the shelf caption at 11 bold (45 %); dashed outlines at 14 % and 25 %.
    readonly property real tileHeight: 128
    readonly property real emptyHeight: 128
    readonly property color tileFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property color tileFillLit: Qt.rgba(1, 1, 1, 0.09)
    readonly property color tileEdge: Qt.rgba(1, 1, 1, 0.06)
    readonly property color tileEdgeLit: Qt.rgba(1, 1, 1, 0.12)

    readonly property int widgetTitle: 12
    readonly property int widgetValue: 22
    // A widget's value in words (Chat's invitation): 15.
    readonly property int widgetText: 15
    readonly property int widgetCaption: 11
    // A caption with more lines than it may take shrinks to 85% of its size before it is cut.
    readonly property real widgetCaptionShrink: 0.85
    readonly property color widgetTitleColor: Qt.rgba(1, 1, 1, 0.85)
    readonly property color widgetCaptionColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property real widgetPadding: 12
    // A small widget whose request is under way (the Focus widget while Focus switches).
    readonly property real widgetWorkingOpacity: 0.55
    readonly property real widgetIcon: 15
    // A widget's heading row: its symbol at 13 in a column 16 wide, its accessory at least 2
    // after its title.
    readonly property real headerIcon: 13
    readonly property real headerIconWidth: 16
    readonly property real headerAccessoryGap: 2
    readonly property real widgetIconRow: 30
    // The least room between the icon row and the texts under it, however many lines they take.
    readonly property real widgetIconRowGap: 4
    readonly property real widgetButton: 30
    readonly property real widgetAccessory: 20
    // The working dots in a value's place, 6 across in a row 26 high; a recording dot of 7 in the
    // accessory's.
    readonly property real widgetThinkingDot: 6
    readonly property real widgetThinkingRow: 26
    readonly property real widgetRecordingDot: 7
    // The medium Timer's preset chips: 24 high and 8 round, their lengths in 12 semibold with 3
    // points aside.
    readonly property real timerChipHeight: 24
    readonly property real timerChipRadius: 8
    readonly property int timerChipFont: 12
    readonly property real timerChipInset: 3
    // A colour value's swatch: 30 high, 8 round, a white edge at 18 %, its code in 13 semibold
    // monospaced with 6 points aside.
    readonly property real swatchHeight: 30
    readonly property real swatchRadius: 8
    readonly property color swatchEdge: Qt.rgba(1, 1, 1, 0.18)
    readonly property int swatchText: 13
    readonly property real swatchInset: 6
    // A picture in a widget's value: a strip 32 high with the swatch's corners, edged with white
    // at 10 %, on white at 6 % until it is read.
    readonly property real pictureHeight: 32
    readonly property color pictureFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property color pictureEdge: Qt.rgba(1, 1, 1, 0.1)
    // The Now Playing widget with a song: 40-point artwork 8 round, the title in 12 semibold and
    // the artist in 11 at 55 %.
    readonly property real songArtwork: 40
    readonly property real songArtworkRadius: 8
    readonly property real songGlyph: 14
    readonly property int songTitle: 12
    readonly property int songArtist: 11
    readonly property color songArtistColor: Qt.rgba(1, 1, 1, 0.55)
    // The Apps widget's icons: 28 points (a missing app's glyph 22), a 3-point dot under a
    // running one.
    readonly property real appIcon: 28
    readonly property real appGlyph: 22
    readonly property real appDot: 3
    readonly property real editSymbol: 18
    readonly property int editLabel: 12
    readonly property color editRest: Qt.rgba(1, 1, 1, 0.45)
    readonly property color editHover: Qt.rgba(1, 1, 1, 0.85)
    readonly property color dashedEdge: Qt.rgba(1, 1, 1, 0.14)
    readonly property color dropEdge: Qt.rgba(1, 1, 1, 0.25)
    readonly property real emptySymbol: 26
    readonly property color emptySymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int emptyTitle: 14
    readonly property int emptyText: 11
    readonly property color emptyTextColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property real emptyGap: 14
    readonly property real emptyLineGap: 3
    readonly property real fade: 16
    readonly property int editorTitle: 13
    readonly property int editorHint: 10
    readonly property color editorHintColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property real editorHeader: 26
    readonly property int capsuleLabel: 12
    readonly property color capsulePlain: Qt.rgba(1, 1, 1, 0.14)
    readonly property color capsuleProminent: Qt.rgba(1, 1, 1, 1)
    readonly property color capsuleDestructive: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color capsuleDark: Qt.rgba(0, 0, 0, 1)
    readonly property real previewIcon: 36
    readonly property real previewSymbol: 16
    readonly property int previewOff: 10
    readonly property real badge: 20
    readonly property real badgeSymbol: 10
    readonly property color badgeFill: Qt.rgba(1, 1, 1, 1)
    readonly property color addFill: Qt.rgba(0.2, 0.78, 0.35, 1)
    // The Up Next card (its header is the widget kit's): the connect and empty symbols (20 compact,
    // 24 full) at 35 %, 7 above their button or text, "Nothing scheduled" at 45 %, the time badge
    // at 75 % (the live one green with its 6-point dot 5 before "Now"), the title 13 or 14 and
    // "+N later today" at 40 %, 3 apart, and its buttons: the connect button 22 high on white at
    // 14 %, the Join capsule 20 high on white at 16 %, padded 9 (7 compact).
    readonly property real upNextStateSymbol: 24
    readonly property real upNextStateSymbolCompact: 20
    readonly property color upNextStateSymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int upNextEmptyText: 12
    readonly property color upNextEmptyTextColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property int upNextBadgeText: 12
    readonly property color upNextBadgeColor: Qt.rgba(1, 1, 1, 0.75)
    readonly property color upNextLiveGreen: Qt.rgba(0.2, 0.78, 0.35, 1)
    readonly property real upNextLiveDot: 6
    readonly property real upNextStateGap: 7
    readonly property real upNextItemGap: 3
    readonly property real upNextBadgeGap: 5
    readonly property real upNextJoinPadding: 9
    readonly property real upNextJoinPaddingCompact: 7
    readonly property int upNextTitle: 14
    readonly property int upNextTitleCompact: 13
    readonly property int upNextLaterText: 11
    readonly property color upNextLaterColor: Qt.rgba(1, 1, 1, 0.4)
    readonly property real upNextPadding: 14
    readonly property real upNextPaddingCompact: 12
    readonly property int upNextButtonText: 11
    readonly property real upNextConnectHeight: 22
    readonly property color upNextConnectFill: Qt.rgba(1, 1, 1, 0.14)
    readonly property real upNextJoinHeight: 20
    readonly property real upNextJoinSymbol: 9
    readonly property color upNextJoinFill: Qt.rgba(1, 1, 1, 0.16)
    // The Weather card: the condition and the temperature 28 (the temperature at 90 %), the
    // condition text 14, the place and high and low 11 at 50 %; the status view's symbol 28 (22
    // compact, 40 % when there is no weather), its title 14 and its message 11 at 45 %.
    readonly property real weatherSymbol: 28
    readonly property real weatherSymbolCompact: 22
    readonly property int weatherTemperature: 28
    readonly property color weatherTemperatureColor: Qt.rgba(1, 1, 1, 0.9)
    readonly property int weatherCondition: 14
    readonly property int weatherDetail: 11
    readonly property color weatherDetailColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property int weatherTitle: 14
    readonly property int weatherMessage: 11
    readonly property color weatherMessageColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property real weatherDimmedIcon: 0.4
    // The small widget's conditions: the symbol 22 beside the temperature 24, 6 apart, the
    // condition 12 and the place 11, a point between their lines.
    readonly property int weatherSmallTemperature: 24
    readonly property int weatherSmallCondition: 12
    readonly property real weatherSmallRowGap: 6
    // The data's attribution under the readings: 9, white at 30 % (60 % under the pointer).
    readonly property int weatherAttribution: 9
    readonly property color weatherAttributionResting: Qt.rgba(1, 1, 1, 0.3)
    readonly property color weatherAttributionHovered: Qt.rgba(1, 1, 1, 0.6)
    // The medium Now Playing widget's card: 14 of padding, the artwork 48 with corners of 9 and a
    // glyph of 18, the title 14 and the artist 12 (at 55 %), the play disc 34.
    readonly property real songCardPadding: 14
    readonly property real songCardArtwork: 48
    readonly property real songCardArtworkRadius: 9
    readonly property real songCardGlyph: 18
    readonly property int songCardTitle: 14
    readonly property int songCardArtist: 12
    readonly property real songCardPlay: 34
    // The card's Sound Mixer button, a disc 28 across.
    readonly property real songCardMixer: 28
    readonly property real segmentSymbol: 9
    readonly property color segmentCurrent: Qt.rgba(1, 1, 1, 1)
    readonly property color segmentRest: Qt.rgba(1, 1, 1, 0.08)
    readonly property color segmentLit: Qt.rgba(1, 1, 1, 0.18)
    readonly property color segmentSymbolRest: Qt.rgba(1, 1, 1, 0.55)
    readonly property real shelfRadius: 12
    readonly property color shelfFill: Qt.rgba(1, 1, 1, 0.05)
    readonly property color shelfFillLit: Qt.rgba(1, 1, 1, 0.1)
    readonly property real shelfWell: 26
    readonly property real shelfSymbol: 13
    readonly property int shelfCaption: 11
    readonly property color shelfCaptionColor: Qt.rgba(1, 1, 1, 0.45)
    // A lifted editor tile's shadow: black at 50 %, blurred by 10 and 4 points down.
    readonly property real liftShadowRadius: 10
    readonly property real liftShadowY: 4
    readonly property color shadow: Qt.rgba(0, 0, 0, 0.5)
    // A widget's tint behind its icon in the editor (20 %) and behind its button and shelf icon.
    readonly property real wellAlpha: 0.2
    readonly property real faintAlpha: 0.18
    // The System Monitor widget's meters: the title at 11 medium (50 %), the figure at 17
    // semibold, a 4-point bar over a track of white at 10 %; its app rows 18 high with a 16-point
    // icon tile (white at 10 %, radius 4, its symbol at 9 semibold and 60 %), the name at 11
    // medium (85 %, 60 % for System Processes) and the load at 11 semibold.
    readonly property int meterValue: 17
    // A meter's title and an app row's name are set down to 80 % before they are cut.
    readonly property real monitorTextShrink: 0.8
    readonly property real meterBar: 4
    readonly property real meterGap: 3
    readonly property color meterTrack: Qt.rgba(1, 1, 1, 0.1)
    readonly property real monitorAppRow: 18
    readonly property real monitorAppIcon: 16
    readonly property real monitorAppIconRadius: 4
    readonly property real monitorAppGlyph: 9
    readonly property color monitorAppIconFill: Qt.rgba(1, 1, 1, 0.1)
    readonly property color monitorAppGlyphColor: Qt.rgba(1, 1, 1, 0.6)
    readonly property color monitorAppName: Qt.rgba(1, 1, 1, 0.85)
    readonly property color monitorAppNameDim: Qt.rgba(1, 1, 1, 0.6)
    // The Clipboard widget: its badge 16 high in 10 bold black on a capsule of 1.0 / 0.83 / 0.25
    // with 6 points aside; the card (radius 9, 6 inside) and the rows (22 high, radius 7) on white
    // at 6 %; a card's mark at 9 semibold (45 %) over its text at 11 (90 %), a row's 18-point mark
    // at 10 semibold (50 %), its text at 11 medium (90 %) and its age at 10 medium (40 %); a
    // colour's swatch radius 5 edged with white at 18 %, 22 wide on a card; a picture's placeholder
    // at 12 light, white at 30 %.
    readonly property real clipBadgeHeight: 16
    readonly property int clipBadgeText: 10
    readonly property color clipBadgeFill: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property color clipBadgeInk: Qt.rgba(0, 0, 0, 1)
    readonly property real clipCardRadius: 9
    readonly property real clipRowRadius: 7
    readonly property real clipRowHeight: 22
    readonly property color clipCardFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property int clipCardMark: 9
    readonly property color clipCardMarkColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property int clipCardText: 11
    readonly property color clipText: Qt.rgba(1, 1, 1, 0.9)
    readonly property real clipRowMarkBox: 18
    readonly property int clipRowMark: 10
    readonly property color clipRowMarkColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property int clipRowText: 11
    readonly property real clipCardGap: 3
    readonly property int clipRowAge: 10
    readonly property color clipRowAgeColor: Qt.rgba(1, 1, 1, 0.4)
    readonly property real clipSwatchRadius: 5
    readonly property real clipSwatch: 22
    readonly property real clipThumbRadius: 4
    readonly property real clipPlaceholder: 12
    readonly property color clipPlaceholderColor: Qt.rgba(1, 1, 1, 0.3)
    // The Emoji widget: its emoji at 22 in cells 2 apart, each lit on a rounded square of radius 8.
    readonly property int emojiWidgetGlyph: 22
    readonly property real emojiWidgetCellRadius: 8
}
