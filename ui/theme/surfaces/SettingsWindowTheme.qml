// SettingsWindowTheme: the look of the settings window's panes, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The History pane's rows: the inset between a row's lines and chips, the margin around its
    // empty state, and the indent of a label series' open action items.
    readonly property int historyEmptyStateMargin: 28
    readonly property int historyDigestIndent: 18
    // What opens under a row (an original text, a conversation, a series' swatches or action
    // items) opens and closes over 0.15 s, easing out.
    readonly property int disclosureDuration: 150

    // The settings window's list of panes: the width it opens at, the least its rows need and
    // the most the user can drag it to (for long pane names), the detail taking the rest; and the
    // breadth of the line between them that the pointer takes to drag it.
    readonly property int settingsSidebarWidth: 215
    readonly property int settingsSidebarMinWidth: 215
    readonly property int settingsSidebarMaxWidth: 280
    readonly property int settingsSidebarGrabWidth: 8
    // The search field: its inset, corner and fill (the text colour at 6 %).
    readonly property int settingsSearchPaddingX: 7
    readonly property int settingsSearchPaddingY: 5
    readonly property int settingsSearchRadius: 7
    readonly property color settingsSearchFill: Qt.rgba(ThemeColours.textPrimary.r,
                                                        ThemeColours.textPrimary.g,
                                                        ThemeColours.textPrimary.b, 0.06)
    readonly property int settingsSearchSpacing: 5
    readonly property int settingsSearchGlyph: 11
    // A sidebar row: tile, then the title over the hint (the page, a chevron, the setting).
    readonly property int settingsSidebarRowSpacing: 8
    readonly property int settingsHintLineSpacing: 1
    readonly property int settingsHintSpacing: 3
    readonly property int settingsHintChevron: 7

    // The shared rows of every settings page: the tinted tiles (22 in the sidebar, 24 in a page
    // row), a label's title over its caption, a page row and a folder row.
    readonly property int settingsTileRadius: 6
    readonly property int settingsTileSide: 22
    readonly property int settingsTileGlyph: 11
    readonly property int settingsRowTileSide: 24
    readonly property int settingsRowTileGlyph: 12
    readonly property int settingsLabelSpacing: 2
    readonly property int settingsPageRowSpacing: 10
    readonly property int settingsPageRowValueGap: 8
    readonly property int settingsFolderSpacing: 6
    readonly property int settingsFolderIcon: 16
    readonly property int settingsAppIcon: 18
    function settingsTileTop(tint) {
        return Qt.lighter(tint, 1.15)
    }
    // The top of the input meter's fill, a step lighter than its tone.
    function meterFillTop(tone) {
        return Qt.lighter(tone, 1.12)
    }

    // The shortcut settings: the recorders, the well, its editor and the info popup (the key
    // caps are KeycapView's own).
    readonly property int recorderMinWidth: 150
    readonly property int recorderHeight: 24
    readonly property int wellSpacing: 6
    readonly property int editorWidth: 340
    readonly property int editorPadding: 14
    readonly property int editorSpacing: 12
    readonly property int modifierRowSpacing: 10
    readonly property int shortcutRowSpacing: 12
    readonly property int shortcutRowMargin: 2
    readonly property int shortcutTitleSpacing: 2
    readonly property int shortcutLabelSpacing: 4
    readonly property int panelHeadingFirstTop: 6
    readonly property int panelHeadingTop: 14
    readonly property int panelHeadingBottom: 2
    readonly property int panelNoteSpacing: 8
    readonly property int infoWidth: 320
    readonly property int infoPadding: 14

    // The microphone level meter: the track (the quaternary text colour at half strength), the
    // fill's colours by level, the threshold mark standing 3 points over and under the track.
    readonly property color meterTrack: Qt.rgba(ThemeColours.textQuaternary.r,
                                                ThemeColours.textQuaternary.g,
                                                ThemeColours.textQuaternary.b, 0.14)
    readonly property color meterGreen: "#34c759"
    readonly property color meterYellow: "#ffcc00"
    readonly property color meterRed: "#ff3b30"
    readonly property color meterMark: Qt.rgba(ThemeColours.textSecondary.r,
                                               ThemeColours.textSecondary.g,
                                               ThemeColours.textSecondary.b, 0.8)
    readonly property int meterSpacing: 12
    readonly property int meterMarkWidth: 2
    readonly property int meterMarkOverhang: 3
    readonly property int meterFillMillis: 80
    // A seconds slider's row, and the engine example blocks of the Cleanup page.
    readonly property int secondsSliderWidth: 180
    readonly property int exampleSpacing: 10
    readonly property int exampleBlockSpacing: 3
    readonly property int examplePadding: 10
    readonly property int exampleRadius: 8
    readonly property color exampleInputFill: Qt.rgba(ThemeColours.textQuaternary.r,
                                                      ThemeColours.textQuaternary.g,
                                                      ThemeColours.textQuaternary.b, 0.35 * 0.28)
    readonly property color exampleResultFill: Qt.rgba(ThemeColours.link.r, ThemeColours.link.g,
                                                       ThemeColours.link.b, 0.08)

    // The statistics page: the empty state, the cards (badge, value, detail), the chart.
    readonly property int statsEmptySpacing: 6
    readonly property int statsEmptyMargin: 28
    readonly property int statsEmptyGlyph: 26
    readonly property int statsCardSpacing: 10
    readonly property int statsCardInnerSpacing: 8
    readonly property int statsCardPadding: 12
    readonly property int statsCardRadius: 10
    readonly property int statsCardHeaderSpacing: 6
    readonly property int statsCardBadge: 20
    readonly property int statsCardBadgeRadius: 10
    readonly property int statsCardGlyph: 11
    readonly property int statsValueSpacing: 1
    readonly property int statsValueFont: 22
    readonly property int statsChartHeight: 140
    readonly property int statsChartMargin: 6
    readonly property int statsChartLabelHeight: 14
    readonly property int statsChartAxisWidth: 36
    readonly property int statsChartLabelGap: 2
    readonly property int statsBarRadius: 3
    readonly property color statsBarTop: Qt.lighter(ThemeColours.link, 1.25)
    readonly property color statsBarBottom: ThemeColours.link
    function statsBadgeFill(tint) {
        return Qt.rgba(tint.r, tint.g, tint.b, 0.12)
    }

    // The Assistant settings page: a template row's symbol frame, its edit and delete buttons, the
    // guest badge beside "Who Else Is in the Meeting" (9.5-point text drawn at 10), and the
    // Background editor's least height.
    readonly property real assistantSettingsTemplateSymbolFrame: 20
    readonly property real assistantSettingsButtonFrame: 18
    readonly property real assistantSettingsButtonGlyph: 12
    readonly property real assistantSettingsBadgeGap: 5
    readonly property real assistantSettingsBadgeSymbol: 8.5
    readonly property int assistantSettingsBadgeFont: 10
    readonly property real assistantSettingsBackgroundMinHeight: 70

    // A Claude Code command row: 3 above and below its line, corners of 6. A polish model's
    // "In Use" badge: 1.5 above and below its word.
    readonly property real commandRowInset: 3
    readonly property real commandRowRadius: 6
    readonly property real inUseBadgeInset: 1.5
}
