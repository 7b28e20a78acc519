// AssistantMeetingsTheme: the look of the assistant's meeting views, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The attendee chips field (AttendeeChipsField): its frame, the chips and the input.
    readonly property real attendeeFieldRadius: 6
    readonly property real attendeeFieldMinHeight: 32
    readonly property real attendeeFieldPadding: 6
    readonly property real attendeeFieldFillOpacity: 0.04
    readonly property real attendeeFieldEdgeOpacity: 0.12
    readonly property real attendeeFieldFocusEdgeOpacity: 0.55
    readonly property real attendeeFlowSpacing: 5
    // A change of the names moves the chips over this many milliseconds, easing out.
    readonly property int attendeeFlowMotion: 120
    readonly property real attendeeInputMinWidth: 96
    readonly property real attendeeChipHeight: 20
    readonly property real attendeeChipFont: 11
    readonly property real attendeeChipInset: 7
    readonly property real attendeeChipGap: 3
    readonly property real attendeeChipFillOpacity: 0.08
    readonly property real attendeeRemoveBox: 9
    readonly property real attendeeRemoveGlyph: 7.5

    readonly property real meetingNotesHeaderHeight: 22
    readonly property real meetingNotesBylineFont: 10.5
    readonly property real meetingNotesPagerSymbol: 9
    readonly property real meetingNotesToolSymbol: 11
    readonly property real meetingNotesQuestionFont: 12
    readonly property real meetingNotesOriginFont: 11
    readonly property real meetingNotesSummaryFont: 12.5
    readonly property real meetingNotesEmptyFont: 12
    readonly property real meetingNotesElsewhereFont: 11.5
}
