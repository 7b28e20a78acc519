// ThemeMetrics: the spacing scale, corner radii and the sizes several views share. Part of the
// program's look (ui/theme/): a view takes its colours, font sizes, spacing, radii and motion
// from these objects and the look object of its surface, never numbers of its own.
pragma Singleton

import QtQuick

QtObject {
    // The spacing scale, in pixels.
    readonly property int spacingHairline: 1
    readonly property int spacingXxs: 2
    readonly property int spacingXs: 4
    readonly property int spacingS: 6
    readonly property int spacingM: 8
    readonly property int spacingL: 10
    readonly property int spacingXl: 12
    readonly property int spacingXxl: 16
    readonly property int spacingXxxl: 20
    // The History pane's rows: the inset between a row's lines and chips, the margin around its
    // empty state, and the indent of a label series' open action items.
    readonly property int historyRowInset: 3

    // A sheet's symbol column, and the room between the parts of a long sheet.
    readonly property int sheetSymbolColumn: 22
    readonly property int sheetSectionSpacing: 22

    // The gap between a tool menu choice's symbol and its title; the grey disc of the Focus
    // menu's "not set up" badge.
    readonly property int islandToolMenuLabelGap: 7

    readonly property real islandSongBarWidth: 3
    readonly property real islandSongBarGap: 2
    readonly property real islandSongBarsHeight: 14

    readonly property real islandMusicBar: 4

    readonly property real islandDisplaySlider: 26
    readonly property real islandDisplayRoundButton: 28

    // The Home page: tiles 18 round on white at 6 % (9 % lit) edged at 6 % (12 % lit); the widget
    // kit's title at 12 semibold (85 %), value at 22 semibold, caption at 11 medium (50 %), the
    // icon at 15 in a 30-point row, the round button 30 (its symbol at 42 %) on its tint at 18 %;
    // the dashed Edit Widgets tile edged at 14 % with its symbol at 18 and label at 12 (45 %, 85 %
    // hovered); the empty state's symbol at 26 (35 %), title at 14 semibold and text at 11 (50 %);
    // 16-point edge fades. The editor: title 13 semibold, hint 10.5 (45 %), capsules 26 high with
    // labels at 12 semibold (plain on white at 14 %, prominent white, destructive the alert red);
    // page tiles with a 36-point icon well (tint at 20 %), a 20-point remove badge (white, 70 %
    // at rest) and size segments 28 × 20 (current white; else white at 8 %, 18 % hovered); shelf
    // tiles 12 round on white at 5 % (10 % lit) with a 26-point well at 18 % and a green add
    // badge; the shelf caption at 11 bold (45 %); dashed outlines at 14 % and 25 %.
    readonly property real islandHomeTileRadius: 18

    readonly property real islandAppsPickerArea: 150

    readonly property real islandDownloadsChipRadius: 7
    readonly property real islandDownloadsMenuWidth: 250
    readonly property real islandDownloadsMenuRow: 28

    readonly property real islandDownloadsMenuRadius: 12
    // The menu's rows: 5 in from its edge, their symbol and title 9 in and 9 apart.
    readonly property real islandDownloadsMenuInset: 5
    readonly property real islandDownloadsMenuRowInset: 9

    // The session template editor: its scenario picker 220 wide, its extra-context editor at
    // least 90 high.
    readonly property real templateScenarioWidth: 220
    readonly property real templateContextHeight: 90

    // The record button's capsule while a recording counts down, runs or is saved: 9 in on
    // either side, its symbol and clock 5 apart; the record menu's mode tiles have corners of 11.
    readonly property real islandRecordCapsuleMargin: 9
    readonly property real islandRecordCapsuleSpacing: 5
    readonly property real islandRecordTileRadius: 11

    readonly property real islandRecordingDotRadius: 4.5
    readonly property real islandRecordingPeekRadius: 12
    readonly property real islandRecordingBadgeRadius: 6
    readonly property real islandRecordingCapsuleRadius: 20
    readonly property real islandRecordingTightSpacing: 3

    readonly property real islandStopwatchButtonPadding: 9
    // The stopwatch button's symbol and time, 5 apart.
    readonly property real islandStopwatchLabelGap: 5
    readonly property real islandStopwatchStripTimeWidth: 28
    readonly property real islandStopwatchStripPadding: 10

    // The corner radius of a floating panel card.
    readonly property int islandCardRadius: 14

    // The open island's band: the hairline between its status tabs and its chrome.
    readonly property real islandBandDividerWidth: 1
    readonly property real islandBandDividerHeight: 14
    // A band button's symbol, as a share of the button's side.
    readonly property real islandBandSymbolScale: 0.55

    // The capsule of one tool group's buttons: its fill, its inset around the buttons, the
    // buttons' side and their symbols' size.
    readonly property real islandToolRowInset: 3
    readonly property real islandToolButtonSize: 28
    readonly property real islandToolSymbolSize: 15
    // A page whose view is not there yet: its symbol's size.
    readonly property real islandPagePlaceholderSymbol: 22

    // The island's shadow while it peeks or is open: its blur radius and its drop.
    readonly property real islandShadowRadius: 14
    readonly property real islandShadowY: 6

    // The island's pop-out cards and their controls, in points: the card's padding, corner and
    // shadow; titles (11 bold, tracked 0.6) and section titles (11 semibold); chips (11.5
    // semibold text, 10-point symbols, 24 high) and the gaps of their rows; choice rows (12-point
    // titles, 26 high, corner 6) in lists padded 4 and spaced 1; input fields (corner 8, 12-point
    // text).
    readonly property real islandPopoutPadding: 12
    readonly property real islandChipSymbol: 10
    readonly property real islandChipHeight: 24
    readonly property real islandChoiceListGap: 1

    readonly property real assistantMenuRowHeight: 28
    readonly property real assistantMenuRowRadius: 7

    // A diagram card in an answer: its corner, the corner of its badges, and its fill in the dark
    // and the light scheme.
    readonly property real assistantDiagramRadius: 7
    readonly property real assistantDiagramBadgeRadius: 4

    readonly property real viewerBarBottom: 16

    readonly property real assistantSetupChipGap: 5
    // The model and language cards' gap between title, list and link (7), the context editor's
    // inset (5).
    readonly property real assistantCardGap: 7
    readonly property real assistantEditorInset: 5

    readonly property real chatAnswerSpacing: 5

    readonly property real assistantRoundButton: 28

    // The calendar settings' connect explainer: 420 wide, its items 14 apart, its title at 17.
    readonly property int calendarExplainerWidth: 420
    // The text column of a question asked before something is deleted.
    readonly property int questionTextWidth: 340

    readonly property real attendeeSettingsMaxHeight: 132

    // The desktop windows' own controls: 26 high with corners of 6 (buttons, pickers, fields,
    // segments); a switch's capsule 38 by 22 with its knob 2 in; a slider's groove 4 high under a
    // knob of 18; a picker at most 280 wide; a control out of reach drawn at 45 %; a button's icon
    // 16 square; a scroll bar's handle 6 wide (2 where it only shows the place); a progress bar
    // 120 by 6, its ends round.
    readonly property int controlHeight: 26
    readonly property int controlRadius: 6
    readonly property int buttonIconSize: 16
    // A borderless symbol button is at least 20 square, its face under the pointer.
    readonly property int symbolButtonMinimum: 20
    readonly property int scrollHandle: 6
    readonly property int scrollIndicator: 2
    readonly property int progressWidth: 120
    readonly property int progressHeight: 6
    // The share of the track a progress bar of unknown share fills as it slides.
    readonly property real progressSlideShare: 0.3
    readonly property int switchWidth: 38
    readonly property int switchHeight: 22
    readonly property int switchKnobInset: 2
    // A check box's square and its corners.
    readonly property int checkBoxSize: 16
    readonly property int checkBoxRadius: 4
    readonly property int sliderGroove: 4
    readonly property int sliderKnob: 18
    readonly property int pickerMaxWidth: 280
    readonly property real disabledOpacity: 0.45
    // A tooltip stands 3 from its control (or from the area it keeps clear of): a card with
    // corners of 5, at least 22 tall, over a soft shadow of 6 dropped by 1.
    readonly property int toolTipGap: 3
    readonly property int toolTipRadius: 5
    readonly property int toolTipMinimumHeight: 22
    // A longer tip wraps at this width, as desktop tips do, in a window of its own as in another's.
    readonly property int toolTipMaxWidth: 320
    readonly property real toolTipShadowRadius: 6
    readonly property real toolTipShadowDrop: 1
    // The room a tip in a window of its own keeps around its card for its drop.
    readonly property int toolTipWindowRoom: 10
    // A scroll bar's handle while it shows.
    readonly property real scrollHandleOpacity: 0.75

    // A shortcut's key caps (KeycapView), one look wherever a shortcut is shown: a cap 26 high and
    // at least 24 wide, its label padded 6 at each side, corners of 6, caps 5 apart; in the
    // island's tight rows a cap 19 high and at least 19 wide, padded 5, caps 3 apart.
    readonly property int keycapHeight: 26
    readonly property int keycapMinWidth: 24
    readonly property int keycapPadding: 6
    readonly property int keycapRadius: 6
    readonly property int keycapSpacing: 5
    readonly property int keycapSmallHeight: 19
    readonly property int keycapSmallMinWidth: 19
    readonly property int keycapSmallPadding: 5
    readonly property int keycapSmallSpacing: 3

    // Corner radii.
    readonly property int radiusSmall: 7
    // A model's symbol tile on a settings row.
    readonly property int radiusTile: 9
    // A remote engine's symbol tile.
    readonly property int radiusRemoteTile: 8
    readonly property int radiusMedium: 10
    readonly property int radiusLarge: 16
    // The frame that shows which text link has the keyboard focus, drawn just outside the text.
    readonly property int focusFrameRadius: 3
    readonly property int focusFrameOutset: 2
}
