// SettingsWindowTheme: the look of the settings window's panes, which no other surface uses
// (ui/theme/). What views share is in ThemeColours, ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The History pane's rows: the inset between a row's lines and chips, the margin around its
    // empty state, and the indent of a label series' open action items.
    readonly property int historyEmptyStateMargin: 28
    readonly property int historyDigestIndent: 18

    // The settings window's list of panes.
    readonly property int settingsSidebarWidth: 180

    readonly property int calendarExplainerSpacing: 14
    readonly property int calendarExplainerTitleFont: 17

    // The Assistant settings page: a template row's symbol frame, its edit and delete buttons, the
    // guest badge beside "Who else is in the meeting" (9.5-point text drawn at 10), and the
    // Background editor's least height.
    readonly property real assistantSettingsTemplateSymbolFrame: 20
    readonly property real assistantSettingsButtonFrame: 18
    readonly property real assistantSettingsButtonGlyph: 12
    readonly property real assistantSettingsBadgeGap: 5
    readonly property real assistantSettingsBadgeSymbol: 8.5
    readonly property int assistantSettingsBadgeFont: 10
    readonly property real assistantSettingsBackgroundMinHeight: 70

    // The General page's question whether to relaunch in a new interface language.
    readonly property real relaunchDialogWidth: 380
}
