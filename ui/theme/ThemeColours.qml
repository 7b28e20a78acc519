// ThemeColours: the program's colours by role, and how one colour is made of others. Part of the
// program's look (ui/theme/): a view takes its colours, font sizes, spacing, radii and motion
// from these objects and the look object of its surface, never numbers of its own.
pragma Singleton

import QtQuick

QtObject {
    // Surfaces.
    readonly property color windowBackground: "#f5f5f7"
    // A group of rows set off from the window (the About window's pillars): a faint fill and edge.
    readonly property color groupFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.035)
    readonly property color groupEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.08)
    // The background of a clickable row under the pointer.
    readonly property color hoverFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.05)
    // Dividers between rows and below headers.
    readonly property color separator: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.1)

    // Text and symbols. Each text colour stands out 4.5 to 1 from the window, a group and a
    // control's white face (ui/theme_contrast_test.cpp): the secondary grey 4.8 to 1 from a
    // badge on a group, the tertiary 4.6 from a group.
    readonly property color textPrimary: "#1d1d1f"
    readonly property color textSecondary: "#5e5e63"
    readonly property color textTertiary: "#6a6a6f"
    // The faintest text and symbols: arrows between the parts of a row.
    readonly property color textQuaternary: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.28)
    readonly property color link: "#0a64d8"
    // Symbols and text drawn on a tinted badge or button.
    readonly property color onAccent: "#ffffff"
    // The light laid over a tinted badge towards its top edge, fading out at the bottom.
    readonly property color badgeLight: Qt.rgba(1, 1, 1, 0.22)
    // The active choice among several (the speech model in use): its tile, badge, tile edge and
    // the tint of its row.
    readonly property color activeFill: link
    readonly property color activeRowFill: Qt.rgba(activeFill.r, activeFill.g, activeFill.b, 0.08)
    // The frame of the keyboard focus: the accent on light windows; on the island's black and the
    // other dark surfaces a lighter tint of it, where the accent itself would be dim (a contrast
    // of 3.8 to 1 against black, 5 to 1 against the light window; the tint has 8.5 to 1).
    readonly property color focusFrame: activeFill
    readonly property color focusFrameOnDark: Qt.tint(activeFill, Qt.rgba(1, 1, 1, 0.45))
    // A quiet capsule or tile behind secondary content (language chips, inactive model tiles).
    readonly property color quietFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.11)
    // The desktop windows' own controls (buttons, switches, pickers, fields, segments, sliders):
    // a white face on a faint edge, a step darker under the pointer and while pressed; a prominent
    // button and a switch that is on take the accent, a step darker while pressed; a switch that
    // is off and a slider's groove the text colour at 16 %; the knob white on a faint edge.
    readonly property color controlFill: "#ffffff"
    readonly property color controlHoverFill: "#f7f7f9"
    readonly property color controlPressedFill: "#ebebef"
    readonly property color controlEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.16)
    readonly property color controlTrack: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.16)
    readonly property color controlSegmentsFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.06)
    readonly property color controlKnob: "#ffffff"
    readonly property color controlKnobEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.2)
    readonly property color activeFillPressed: Qt.darker(activeFill, 1.15)
    // A key cap (KeycapView): on the light windows a control's white face on a faint edge with
    // the text colour; on the island and the dark windows a faint light face and edge under light
    // text.
    readonly property color keycapFill: controlFill
    readonly property color keycapEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.12)
    readonly property color keycapText: textPrimary
    readonly property color keycapFillOnDark: Qt.rgba(1, 1, 1, 0.14)
    readonly property color keycapEdgeOnDark: Qt.rgba(1, 1, 1, 0.12)
    readonly property color keycapTextOnDark: Qt.rgba(1, 1, 1, 0.9)
    // The program's tooltip, alike on the light windows and on the island's black: light text on
    // a dark grey card whose faint light edge keeps it apart from the black.
    readonly property color toolTipFill: "#2c2c2e"
    readonly property color toolTipText: "#f5f5f7"
    readonly property color toolTipEdge: Qt.rgba(1, 1, 1, 0.14)
    readonly property color toolTipShadow: Qt.rgba(0, 0, 0, 0.35)
    // A question's dimming of the window behind it.
    readonly property color questionDim: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.3)
    // States.
    readonly property color success: "#1e7b34"
    // A failure's message and symbol, and a refusal's (a warning the user can act on).
    readonly property color failure: "#d70015"
    readonly property color warning: "#c93400"
    // Where text leaves this computer (the privacy details' "Sent to" status): orange.
    readonly property color leavesComputer: "#a85200"

    // The keep-awake tool's amber (its capsule while on, its selected choice and time left) and
    // the green of being shown as active; the keyboard-lock tool's blue.
    readonly property color keepAwakeAmber: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property color presenceGreen: Qt.rgba(0.2, 0.78, 0.42, 1)
    readonly property color keyboardLockBlue: Qt.rgba(0.45, 0.78, 1.0, 1)

    // The gap between a tool menu choice's symbol and its title; the grey disc of the Focus
    // menu's "not set up" badge.
    readonly property color focusBadgeFill: Qt.rgba(0.3, 0.3, 0.3, 1)
    // The muted microphone's red: its strip's crossed-out microphone.
    readonly property color microphoneMutedRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color cameraMirrorButtonFill: Qt.rgba(1, 1, 1, 0.16)

    // The island: a black shape at the top of the screen, white text and symbols on it, cards a
    // step lighter, the desktop around it in the pictures of its views.
    readonly property color islandFill: "#000000"
    readonly property color islandText: "#ffffff"
    readonly property color islandTextSecondary: Qt.rgba(1, 1, 1, 0.6)
    readonly property color islandCard: "#1c1c1e"
    readonly property color islandBackdrop: "#3a3a3c"
    // The white of button and surface highlights, drawn at the island button style's opacities.
    readonly property color islandHighlight: "#ffffff"
    // A surface laid over the island page (a chat conversation): its fill and its text.
    readonly property color islandSurfaceFill: "#2c4a7a"
    // The island's accent: selection, check marks, Record and write buttons.
    readonly property color islandAccent: Qt.rgba(0.30, 0.82, 0.96, 1)
    // Symbols drawn on a filled accent or recording-red circle.
    readonly property color islandOnAccent: "#000000"
    // The meeting views' blue (prompt ring and icons, meeting-soon views, calendar marks, the
    // session panel's links), the red of live recording marks and Stop buttons, and the green of
    // done marks (the copy button's check mark).
    readonly property color islandMeetingBlue: Qt.rgba(0.45, 0.66, 1.0, 1)
    readonly property color islandRecordingRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color islandDoneGreen: Qt.rgba(0.30, 0.85, 0.50, 1)

    readonly property color islandMusicBarTrack: Qt.rgba(1, 1, 1, 0.18)
    readonly property color islandMusicIdleText: Qt.rgba(1, 1, 1, 0.7)

    readonly property color islandHomeWidgetDim: Qt.rgba(1, 1, 1, 0.4)

    readonly property color islandAppsGlyphMissing: Qt.rgba(1, 1, 1, 0.35)
    readonly property color islandAppsDot: Qt.rgba(1, 1, 1, 0.75)
    readonly property color islandAppsFadeEdge: Qt.rgba(0, 0, 0, 1)
    readonly property color islandAppsFadeClear: Qt.rgba(0, 0, 0, 0)
    readonly property color islandAppsPickerIcon: Qt.rgba(1, 1, 1, 1)

    readonly property color islandDownloadsMenuFill: Qt.rgba(0.16, 0.16, 0.16, 1)
    readonly property color islandDownloadsMenuEdge: Qt.rgba(1, 1, 1, 0.12)

    readonly property color islandDownloadsRed: Qt.rgba(1.0, 0.27, 0.23, 1)

    // The assistant's accent on the island's surfaces.
    readonly property color assistantAccent: Qt.rgba(0.30, 0.82, 0.96, 1)

    // The opaque grey under a saved-session row's hover action bar.
    readonly property color sidebarHoverBar: Qt.rgba(0.16, 0.16, 0.16, 1)
    // The opaque red of the capture tools: Stop capsules and recording dots.
    readonly property color stopRed: Qt.rgba(1.0, 0.27, 0.23, 1)

    readonly property color islandCapsuleContent: "#000000"

    readonly property color islandRecordingPeekFill: Qt.rgba(0.2, 0.2, 0.2, 1)

    // The stopwatch's tint; its button's symbol (13) and time (12), its side padding (9) while it
    // shows the time; its strip's time (11) in a box 28 wide, and the strip's side padding (10).
    readonly property color stopwatchTint: Qt.rgba(0.36, 0.85, 0.78, 1)

    // Symbols and labels on the island: dimmed at rest, brighter under the pointer, full white
    // when selected or active.
    readonly property color islandSymbolResting: Qt.rgba(1, 1, 1, 0.55)
    readonly property color islandSymbolHovered: Qt.rgba(1, 1, 1, 0.85)
    // The open island's band: the hairline between its status tabs and its chrome.
    readonly property color islandBandDivider: Qt.rgba(1, 1, 1, 0.14)

    // The capsule of one tool group's buttons: its fill, its inset around the buttons, the
    // buttons' side and their symbols' size.
    readonly property color islandToolRowFill: Qt.rgba(1, 1, 1, 0.08)

    // The grabber of an island in the free position.
    readonly property color islandGrabber: Qt.rgba(1, 1, 1, 0.22)

    // The assistant's label picker: its card (an opaque grey, its edge and shadow) and dividers.
    readonly property color assistantPickerFill: Qt.rgba(0.13, 0.13, 0.13, 1)
    readonly property color assistantPickerEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color assistantPickerShadow: Qt.rgba(0, 0, 0, 0.5)
    readonly property color assistantDivider: Qt.rgba(1, 1, 1, 0.08)
    // The system orange on dark surfaces: the muted microphone's chip.
    readonly property color islandOrange: "#ff9f0a"

    readonly property color assistantDiagramDarkFill: Qt.rgba(22 / 255, 22 / 255, 24 / 255, 1)
    readonly property color assistantDiagramLightFill: "#ffffff"

    // `colour` with its opacity set to `alpha`.
    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // The solid colour that `colour` (translucent) shows laid over the solid `base`.
    function over(colour, base) {
        return Qt.tint(base, colour)
    }
}
