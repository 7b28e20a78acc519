// IslandMeetingsTheme: the look of the island's meeting prompt, meeting-soon views and Meetings
// page, which no other surface uses (ui/theme/). What views share is in ThemeColours, ThemeType,
// ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The island's meeting prompt: its icon frame (40), ring (3 wide) and symbol (26), its words
    // (14 and 11, 2 apart), its buttons' line (28 high, 8 apart) and its peek and row.
    readonly property real iconFrame: 40
    readonly property real ringWidth: 3
    readonly property real symbol: 26
    readonly property real clockFont: 10
    readonly property int ringAnimation: 250
    readonly property real headlineFont: 14
    readonly property real detailFont: 11
    readonly property real wordsGap: 2
    readonly property real buttonsHeight: 28
    readonly property real buttonsGap: 8
    readonly property real spacing: 12
    readonly property real peekGap: 10
    readonly property real peekLines: 10
    readonly property real peekInset: 16
    readonly property real rowInset: 12
    readonly property real rowRadius: 16
    readonly property real rowMinimumGap: 8
    // The meeting-soon strip (symbol up to 13, countdown 11 bold in a 30-point frame, a 7-point
    // dot, 10 in) and its peek's card (a 34-point disc with a 14-point symbol, 10 apart, hanging
    // 12 from the strip, Dismiss at 11).
    readonly property real soonInset: 10
    readonly property real soonStripSymbol: 13
    readonly property real soonCountdownFrame: 30
    readonly property real soonCountdownFont: 11
    readonly property real soonDot: 7
    readonly property real soonPeekGap: 12
    readonly property real soonCardGap: 10
    readonly property real soonDisc: 34
    readonly property real soonDiscSymbol: 14
    readonly property real soonDismissSymbol: 11

    // The meeting countdown's own panel: a card 400 by 76 (corner 12, padding 16 at the sides,
    // 12 between its icon, texts and buttons, 8 between buttons), its icon in a frame 40 wide, its
    // progress ring stroked 3 wide over a faint track, a 13 semibold headline over an 11 detail
    // (2 apart) and the ring's clock at 10. The texts keep 6 from the card's top and bottom edges.
    readonly property real meetingCountdownWidth: 400
    readonly property real meetingCountdownHeight: 76
    readonly property real meetingCountdownRadius: 12
    readonly property real meetingCountdownPadding: 16
    readonly property real meetingCountdownSpacing: 12
    readonly property real meetingCountdownButtonSpacing: 8

    // The meeting session panel's transcript: the speaker word over its column (9 bold) and the
    // text of a line (12.5, drawn at the whole size 13).
    readonly property int speakerFont: 9
    readonly property real lineFont: 12.5
    readonly property real meetingCountdownIconFrame: 40
    readonly property real meetingCountdownRingWidth: 3
    readonly property real meetingCountdownTextSpacing: 2
    readonly property real meetingCountdownTextInset: 6
    readonly property int meetingCountdownHeadlineFont: 13
    readonly property int meetingCountdownDetailFont: 11
    readonly property int meetingCountdownClockFont: 10
    readonly property color meetingCountdownFill: Qt.rgba(ThemeColours.windowBackground.r, ThemeColours.windowBackground.g,
                                                          ThemeColours.windowBackground.b, 0.97)
    readonly property color meetingCountdownEdge: Qt.rgba(ThemeColours.textPrimary.r, ThemeColours.textPrimary.g,
                                                          ThemeColours.textPrimary.b, 0.1)
    readonly property color meetingCountdownRingTrack: Qt.rgba(ThemeColours.textPrimary.r, ThemeColours.textPrimary.g,
                                                               ThemeColours.textPrimary.b, 0.15)
    // The same ring's track on the island's dark card.
    readonly property color meetingPromptRingTrack: Qt.rgba(1, 1, 1, 0.15)

    // The meeting session panel's header: a row at least 34 high, its parts 10 apart; the 28-point
    // round icon; the 14-point title over the 11-point details line, 2 apart.
    readonly property real meetingHeaderMinHeight: 34
    readonly property real meetingHeaderSpacing: 10
    readonly property real meetingHeaderIcon: 28
    readonly property real meetingHeaderIconGlyph: 12
    readonly property real meetingHeaderLineSpacing: 2
    readonly property real meetingHeaderTitleSpacing: 6
    readonly property real meetingHeaderTitleFont: 14
    readonly property real meetingHeaderPencilGap: 5
    readonly property real meetingHeaderPencilGlyph: 9
    readonly property real meetingHeaderNameMaxWidth: 260
    readonly property real meetingHeaderNamePaddingX: 6
    readonly property real meetingHeaderNamePaddingY: 2
    readonly property real meetingHeaderNameRadius: 6
    readonly property real meetingHeaderStepperFont: 10.5
    readonly property real meetingHeaderStepperGlyph: 9
    readonly property real meetingHeaderDetailsFont: 11
    readonly property real meetingHeaderDetailsSpacing: 5
    readonly property real meetingHeaderGuestsGlyph: 8
    readonly property real meetingHeaderGuestsGap: 2
    readonly property real meetingHeaderLabelDot: 5
    readonly property real meetingHeaderLabelGap: 3
    readonly property real meetingHeaderLabelButtonWidth: 16
    readonly property real meetingHeaderLabelButtonHeight: 14
    readonly property real meetingHeaderSpacerMin: 6
    // The session panel's tabs: a tab's title and its recording dot 5 apart; the capture
    // control's recording dot and elapsed time the same.
    readonly property real meetingTabLabelGap: 5
    readonly property real meetingElapsedGap: 5

    // The meeting session panel's Setup tab: blocks 14 apart inside 6 trailing and 4 bottom;
    // sections 5 apart; help at 10.5 in white 40%, the footer in white 35%.
    readonly property real meetingSetupBlockSpacing: 14
    readonly property real meetingSetupTrailingPadding: 6
    readonly property real meetingSetupBottomPadding: 4
    readonly property real meetingSetupSectionSpacing: 5
    readonly property real meetingSetupHelpFont: 10.5
    readonly property real meetingSetupStateSpacing: 6
    readonly property real meetingSetupBadgeFont: 10
    readonly property real meetingSetupBadgePaddingX: 6
    readonly property real meetingSetupBadgePaddingY: 2
    readonly property real meetingSetupBadgeRadius: 5
    readonly property real meetingSetupTagFont: 9
    readonly property real meetingSetupTagPaddingX: 5
    readonly property real meetingSetupTagPaddingY: 1.5
    readonly property real meetingSetupTagRadius: 4
    readonly property color meetingSetupPartialOrange: Qt.rgba(1.0, 0.58, 0.0, 1)
    readonly property real meetingSetupParticipantsMaxHeight: 84

    readonly property real meetingSetupEditorFont: 12
    readonly property real meetingSetupEditorPadding: 5
    readonly property real meetingSetupEditorHeight: 64
    readonly property real meetingSetupCalendarSpacing: 8
    readonly property real meetingSetupCalendarSymbol: 11
    readonly property real meetingSetupCalendarTitleFont: 12
    readonly property real meetingSetupPickerSpacing: 7
    readonly property real meetingSetupPickerSymbol: 11
    readonly property real meetingSetupPickerValueFont: 12
    readonly property real meetingSetupPickerChevron: 9
    readonly property real meetingSetupPickerPaddingX: 10
    readonly property real meetingSetupPickerHeight: 28
    readonly property real meetingSetupPickerRadius: 8
    readonly property real meetingSetupListMaxHeight: 150
    readonly property real meetingSetupLinkFont: 11
    // The meeting session panel's write-up chooser, follow-up bar and Notes tab.
    readonly property real meetingChooserRowRadius: 9
    readonly property real meetingChooserRowInsetH: 8
    readonly property real meetingChooserRowInsetV: 7
    readonly property real meetingChooserRowGap: 10
    readonly property real meetingChooserSymbolWidth: 18
    readonly property real meetingChooserSymbolSize: 13
    readonly property real meetingChooserTitleFont: 12.5
    readonly property real meetingChooserBadgeFont: 10
    readonly property real meetingChooserLineFont: 11
    readonly property real meetingFollowUpFieldHeight: 28
    readonly property real meetingFollowUpFieldInset: 10
    readonly property real meetingFollowUpFieldFont: 12.5
    readonly property real meetingFollowUpSendSize: 26
    readonly property real meetingFollowUpSendSymbol: 11
    readonly property real meetingFollowUpFade: 18
    readonly property real meetingFollowUpTrailingGap: 12

    // The label picker over the Meetings page: the dimmed backdrop (black at 35%), the card 36
    // below the columns' top edge, and its fade in and out.
    readonly property color pickerBackdrop: Qt.rgba(0, 0, 0, 0.35)
    readonly property real pickerTopInset: 36
    readonly property int pickerFade: 150

    // The Meetings page's list column: its width and corner radius, the header's height and
    // insets, the rows' height, corner radius and selected fill, and its fonts and symbol sizes.
    readonly property real listWidth: 262
    readonly property real listRadius: 18
    readonly property real listHeaderHeight: 26
    readonly property real listInset: 8
    readonly property real listTitleInset: 6
    readonly property real listHeaderFont: 12
    readonly property real listRowHeight: 38
    readonly property real listRowRadius: 9
    readonly property real listRowFill: 0.13
    readonly property real listTitleFont: 12.5
    readonly property real listDetailFont: 11
    readonly property real listEmptySymbol: 24
    readonly property real listEmptyFont: 12
    readonly property real listLiveDot: 7
    readonly property real listRecordingDot: 8
    readonly property real listCheckmark: 12
}
