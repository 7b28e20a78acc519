// Theme: the program's look in one place. Every view takes its colours, font sizes, spacing and
// corner radii from here instead of writing numbers of its own, so that a change of look is one
// edit and all windows stay alike. Views import Korvane.Ui and write `Theme.textSecondary`.
//
// Colours are named by role, not by hue. Font sizes follow the text styles of the program's
// windows. Spacing is one scale for gaps, margins and padding: pick a step of it; add a step
// only when a design needs one the scale lacks.
pragma Singleton

import QtQuick
// The colour roles and panel colours the view models name, registered from C++ in this module.
import Korvane.Ui

QtObject {
    // Motion: the springs the views animate with (ui/motion/spring_object.h), each giving an animation
    // its `duration` and `easing`. The island's shared spring bounces a little (response 0.38 s,
    // damping fraction 0.82); the others are named by their response and settle without bounce.
    readonly property Spring islandSpring: Spring { response: 0.38; dampingFraction: 0.82 }
    readonly property Spring spring015: Spring { response: 0.15 }
    readonly property Spring spring018: Spring { response: 0.18 }
    readonly property Spring spring020: Spring { response: 0.2 }
    readonly property Spring spring022: Spring { response: 0.22 }
    readonly property Spring spring025: Spring { response: 0.25 }
    readonly property Spring spring030: Spring { response: 0.3 }
    readonly property Spring spring035: Spring { response: 0.35 }

    // Surfaces.
    readonly property color windowBackground: "#f5f5f7"
    // A group of rows set off from the window (the About window's pillars): a faint fill and edge.
    readonly property color groupFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.035)
    readonly property color groupEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.08)
    // The background of a clickable row under the pointer.
    readonly property color hoverFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.05)
    // Dividers between rows and below headers.
    readonly property color separator: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.1)

    // Text and symbols.
    readonly property color textPrimary: "#1d1d1f"
    readonly property color textSecondary: "#6e6e73"
    readonly property color textTertiary: "#8e8e93"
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
    readonly property color activeEdge: Qt.rgba(activeFill.r, activeFill.g, activeFill.b, 0.35)
    readonly property color activeRowFill: Qt.rgba(activeFill.r, activeFill.g, activeFill.b, 0.08)
    // A quiet capsule or tile behind secondary content (language chips, inactive model tiles).
    readonly property color quietFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.11)
    // States.
    readonly property color success: "#28a745"
    // A failure's message and symbol, and a refusal's (a warning the user can act on).
    readonly property color failure: "#d70015"
    readonly property color warning: "#c93400"
    // Where text leaves this computer (the privacy details' "Sent to" status): orange.
    readonly property color leavesComputer: "#c45f00"
    // The accent of translation: its symbols and marks.
    readonly property color translationAccent: "#af52de"
    // The markup canvas's in-place text field: black at 0.35 over the picture.
    readonly property color markupTextFieldFill: Qt.rgba(0, 0, 0, 0.35)
    // The markup editor: its two bars' height, the tool and weight buttons' frames, a colour
    // swatch with its faint ring, padding and spacing, the dividers between the rows, Done's least width,
    // the colour row while colours mean nothing, the chosen weight's tile and the crop hint.
    readonly property int markupBarHeight: 46
    readonly property int markupToolWidth: 30
    readonly property int markupToolHeight: 28
    readonly property int markupToolSymbol: 14
    readonly property int markupWeightSide: 28
    readonly property int markupWeightBarWidth: 16
    readonly property int markupSwatchSide: 16
    readonly property int markupSwatchPadding: 3
    readonly property int markupColorSpacing: 5
    readonly property int markupBarDividerHeight: 24
    readonly property int markupDoneMinimumWidth: 56
    readonly property real markupDimmedOpacity: 0.35
    readonly property color markupSwatchEdge: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.25)
    readonly property color markupWeightSelectedFill: Qt.rgba(textPrimary.r, textPrimary.g, textPrimary.b, 0.15)
    readonly property color markupCropHintFill: Qt.rgba(0, 0, 0, 0.7)
    // A pinned screenshot: the picture's corners, its edge (brighter while the pointer is over
    // it), and the toolbar of round buttons over its top-left corner.
    readonly property int pinCornerRadius: 8
    readonly property color pinEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color pinEdgeHovered: Qt.rgba(1, 1, 1, 0.35)
    readonly property int pinToolbarSpacing: 4
    readonly property int pinToolbarPadding: 6
    readonly property int pinButtonSide: 24
    readonly property int pinButtonSymbol: 11
    readonly property color pinButtonFill: Qt.rgba(0, 0, 0, 0.65)
    readonly property color pinButtonEdge: Qt.rgba(1, 1, 1, 0.2)
    readonly property color pinButtonSymbolColor: "white"
    // A floating card's drop shadow.
    readonly property color cardShadow: Qt.rgba(0, 0, 0, 0.28)
    // A prominent button: its fill and its fill while pressed.
    readonly property color buttonFill: link
    readonly property color buttonFillPressed: "#0851b0"

    // Font sizes of the text styles, in pixels. A font's pixel size is whole in Qt 6.4: a
    // fractional size below (11.5) draws at the nearest whole one (12), and C++ that measures these
    // texts for a layout converts its sizes the same way (ui/text/view_sized_font.h).
    readonly property int fontTitle: 22
    readonly property int fontTitle3: 15
    readonly property int fontBody: 13
    readonly property int fontCallout: 12
    readonly property int fontSubheadline: 11
    readonly property int fontCaption: 10
    // Small badges on a row (“In Use”, “Update available”).
    readonly property int fontCaption2: 9
    readonly property string monospaceFamily: "JetBrains Mono"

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
    readonly property int historyEmptyStateMargin: 28
    readonly property int historyDigestIndent: 18
    // A sheet's symbol column, and the room between the parts of a long sheet.
    readonly property int sheetSymbolColumn: 22
    readonly property int sheetSectionSpacing: 22

    // The recording HUD, drawn in white and its dictation's tint over whatever is below it.
    readonly property color hudText: "#ffffff"
    readonly property color hudTextSecondary: Qt.rgba(1, 1, 1, 0.8)
    readonly property color hudTextTertiary: Qt.rgba(1, 1, 1, 0.65)
    // The soft dark glow behind the HUD, from its centre outwards.
    readonly property color hudShade: Qt.rgba(0, 0, 0, 0.7)
    readonly property color hudShadeClear: Qt.rgba(0, 0, 0, 0)
    // The dark backing of a chip and of a message capsule, and the outline of bars and dots.
    readonly property color hudChipBacking: Qt.rgba(0, 0, 0, 0.55)
    readonly property color hudMessageBacking: Qt.rgba(0, 0, 0, 0.45)
    readonly property color hudOutline: Qt.rgba(0, 0, 0, 0.28)
    readonly property real hudGlyphSize: 12
    readonly property real hudChipSymbolSize: 9.5
    readonly property real hudArrowSymbolSize: 8.5
    // The HUD's own steps: the gap inside a chip, a chip's and a capsule's insets, the gap
    // between level bars and between dots.
    readonly property real hudChipGap: 5
    readonly property real hudChipInsetH: 9
    readonly property real hudChipInsetV: 3
    readonly property real hudMessageInsetH: 14
    readonly property real hudInstructionInsetH: 11
    readonly property real hudBarGap: 3.5
    readonly property real hudDotGap: 9

    // The screen-cleaning panels: black over every display, the cleaning guide in white on them.
    readonly property color cleaningFill: "#000000"
    readonly property color cleaningText: "#ffffff"
    readonly property color cleaningTextSecondary: Qt.rgba(1, 1, 1, 0.65)
    // The guide's description, its hint line, and the circles behind its symbol and Esc key.
    readonly property color cleaningDescription: Qt.rgba(1, 1, 1, 0.60)
    readonly property color cleaningHint: Qt.rgba(1, 1, 1, 0.85)
    readonly property color cleaningSymbolCircle: Qt.rgba(1, 1, 1, 0.07)
    readonly property color cleaningKeyCircle: Qt.rgba(1, 1, 1, 0.10)
    readonly property color cleaningKeyRing: Qt.rgba(1, 1, 1, 0.25)
    // The guide's title, description and hint sizes, and the gaps under its symbol and text.
    readonly property int cleaningTitleSize: 30
    readonly property int cleaningDescriptionSize: 16
    readonly property int cleaningHintSize: 14
    readonly property int cleaningSymbolGap: 24
    readonly property int cleaningHintGap: 40

    // The camera mirror: its status in white on the black picture, the control bar a dark
    // capsule with a faint edge, its buttons 26 across.
    // The camera mirror's own green: its tool button while the mirror shows.
    readonly property color cameraMirrorGreen: Qt.rgba(0.2, 0.82, 0.42, 1)
    // The keep-awake tool's amber (its capsule while on, its selected choice and time left) and
    // the green of being shown as active; the keyboard-lock tool's blue.
    readonly property color keepAwakeAmber: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property color presenceGreen: Qt.rgba(0.2, 0.78, 0.42, 1)
    readonly property color keyboardLockBlue: Qt.rgba(0.45, 0.78, 1.0, 1)
    // The gap between a tool menu choice's symbol and its title; the grey disc of the Focus
    // menu's "not set up" badge.
    readonly property int islandToolMenuLabelGap: 7
    readonly property color focusBadgeFill: Qt.rgba(0.3, 0.3, 0.3, 1)
    // The muted microphone's red: its strip's crossed-out microphone.
    readonly property color microphoneMutedRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color cameraMirrorSymbol: Qt.rgba(1, 1, 1, 0.55)
    readonly property color cameraMirrorMessage: Qt.rgba(1, 1, 1, 0.85)
    readonly property color cameraMirrorBarFill: Qt.rgba(0, 0, 0, 0.6)
    readonly property color cameraMirrorBarEdge: Qt.rgba(1, 1, 1, 0.16)
    readonly property color cameraMirrorButtonFill: Qt.rgba(1, 1, 1, 0.16)
    readonly property real cameraMirrorSymbolSize: 20
    readonly property real cameraMirrorSymbolFrame: 24
    readonly property real cameraMirrorMessageSize: 11.5
    readonly property real cameraMirrorButtonSize: 26
    readonly property real cameraMirrorIconButtonSize: 28
    readonly property real cameraMirrorSymbolButtonSize: 36
    readonly property real cameraMirrorStatusSpacing: 7
    readonly property real cameraMirrorBarPadding: 3
    readonly property real cameraMirrorBarSpacing: 2
    // The corner the mirror is resized by, and how far a press moves before it drags.
    readonly property int cameraMirrorFadeMs: 200
    readonly property int cameraMirrorHoverMs: 150
    // The mirror's options: a 280-wide dark card of chips and camera rows, its note on screen
    // sharing dimmed while the mirror is hidden from it and red while it shows.
    readonly property real cameraMirrorOptionsWidth: 280
    readonly property color cameraMirrorOptionsFill: Qt.rgba(0.13, 0.13, 0.13, 1)
    readonly property color cameraMirrorOptionsEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color cameraMirrorOptionsDivider: Qt.rgba(1, 1, 1, 0.08)
    readonly property color cameraMirrorChipFill: Qt.rgba(1, 1, 1, 0.09)
    readonly property color cameraMirrorSharedRed: Qt.rgba(1, 0.27, 0.23, 1)
    readonly property real cameraMirrorOptionsRadius: 14
    readonly property real cameraMirrorChipRadius: 8
    readonly property real cameraMirrorChipHeight: 26
    readonly property real cameraMirrorRowHeight: 28
    readonly property real cameraMirrorRowLabelWidth: 56
    readonly property real cameraMirrorRowSymbolWidth: 18
    readonly property real cameraMirrorOptionsText: 12
    readonly property real cameraMirrorOptionsSmallText: 11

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
    // The meeting views' colours by the role their view models name (IslandMeetingColourRole).
    function islandMeetingColour(role) {
        return role === IslandMeetingColourRole.RecordingRed ? islandRecordingRed
             : role === IslandMeetingColourRole.DimmedWhite ? Qt.rgba(1, 1, 1, 0.6)
             : islandMeetingBlue
    }
    // The island's meeting prompt: its icon frame (40), ring (3 wide) and symbol (26), its words
    // (14 and 11, 2 apart), its buttons' line (28 high, 8 apart) and its peek and row.
    readonly property real islandMeetingIconFrame: 40
    readonly property real islandMeetingRingWidth: 3
    readonly property real islandMeetingSymbol: 26
    readonly property real islandMeetingClockFont: 10
    readonly property int islandMeetingRingAnimation: 250
    readonly property real islandMeetingHeadlineFont: 14
    readonly property real islandMeetingDetailFont: 11
    readonly property real islandMeetingWordsGap: 2
    readonly property real islandMeetingButtonsHeight: 28
    readonly property real islandMeetingButtonsGap: 8
    readonly property real islandMeetingSpacing: 12
    readonly property real islandMeetingPeekGap: 10
    readonly property real islandMeetingPeekLines: 10
    readonly property real islandMeetingPeekInset: 16
    readonly property real islandMeetingRowInset: 12
    readonly property real islandMeetingRowRadius: 16
    readonly property real islandMeetingRowMinimumGap: 8
    // The meeting-soon strip (symbol up to 13, countdown 11 bold in a 30-point frame, a 7-point
    // dot, 10 in) and its peek's card (a 34-point disc with a 14-point symbol, 10 apart, hanging
    // 12 from the strip, Dismiss at 11).
    readonly property real islandMeetingSoonInset: 10
    readonly property real islandMeetingSoonStripSymbol: 13
    readonly property real islandMeetingSoonCountdownFrame: 30
    readonly property real islandMeetingSoonCountdownFont: 11
    readonly property real islandMeetingSoonDot: 7
    readonly property real islandMeetingSoonPeekGap: 12
    readonly property real islandMeetingSoonCardGap: 10
    readonly property real islandMeetingSoonDisc: 34
    readonly property real islandMeetingSoonDiscSymbol: 14
    readonly property real islandMeetingSoonDismissSymbol: 11
    // The song strip: 10 in at both ends, the artwork in a progress ring (a 2-point line, its
    // track white at 16 %, 3 points round the artwork, an 8-point glyph without artwork) and four
    // 3-point level bars 2 apart in a 20 x 14 frame, in the artwork's accent (white without one).
    readonly property real islandSongInset: 10
    readonly property real islandSongRingLine: 2
    readonly property real islandSongRingGap: 3
    readonly property color islandSongRingTrack: Qt.rgba(1, 1, 1, 0.16)
    readonly property color islandSongTint: "white"
    readonly property color islandSongArtworkFill: Qt.rgba(1, 1, 1, 0.12)
    readonly property real islandSongGlyph: 8
    readonly property real islandSongBarWidth: 3
    readonly property real islandSongBarGap: 2
    readonly property real islandSongBarsWidth: 20
    readonly property real islandSongBarsHeight: 14
    // The ring sweeps on between its once-a-second looks; the bars ease between theirs.
    readonly property int islandSongRingAnimation: 1000
    readonly property int islandSongBarAnimation: 125
    // The Music page: 12 in at the sides and 10 at the top, a 300-point column; a 48-point
    // artwork (radius 9, a 20-point glyph), the title at 14 semibold and the artist at 12; the
    // position bar 4 high with its times at 10; the play button 36 across on white at 16 %.
    // Nothing playing: a 30-point note at 35 % over "Nothing playing" at 15 semibold, 70 %.
    readonly property real islandMusicInset: 12
    readonly property real islandMusicTop: 10
    readonly property real islandMusicColumn: 300
    readonly property real islandMusicGap: 6
    readonly property real islandMusicArtwork: 48
    readonly property real islandMusicArtworkRadius: 9
    readonly property real islandMusicArtworkGlyph: 20
    readonly property int islandMusicTitleFont: 14
    readonly property int islandMusicArtistFont: 12
    readonly property int islandMusicTimeFont: 10
    readonly property real islandMusicBar: 4
    readonly property color islandMusicBarTrack: Qt.rgba(1, 1, 1, 0.18)
    readonly property real islandMusicPlay: 36
    readonly property color islandMusicPlayDisc: Qt.rgba(1, 1, 1, 0.16)
    readonly property real islandMusicIdleGlyph: 30
    readonly property color islandMusicIdleGlyphColour: Qt.rgba(1, 1, 1, 0.35)
    readonly property int islandMusicIdleFont: 15
    readonly property color islandMusicIdleText: Qt.rgba(1, 1, 1, 0.7)
    // The music peek: a card 14 in at the sides, 10 below the strip; a 48-point artwork (radius 9,
    // an 18-point glyph) beside the title at 15 semibold and the artist at 12 in white at 55 %; a
    // 32-point mixer button; the position bar 10 below, the transport row 2 below it; the mixer
    // 10 from the controls.
    readonly property real islandMusicPeekInset: 14
    readonly property real islandMusicPeekGap: 10
    readonly property real islandMusicPeekGlyph: 18
    readonly property int islandMusicPeekTitleFont: 15
    readonly property color islandMusicPeekArtist: Qt.rgba(1, 1, 1, 0.55)
    readonly property real islandMusicPeekButton: 32
    readonly property real islandMusicPeekBarTop: 10
    readonly property real islandMusicPeekRowTop: 2
    readonly property real islandMusicPeekBar: 16
    // The Music page's lyrics: 30-point rows of 20-point text, status lines at 15 semibold in white
    // at 45 %, the consent notice at 12 in white at 50 % and at most 360 wide, stacks 10 apart, a
    // 32-point reload button; a new lit line glides in 0.35 s; the column fades out at its ends
    // into the island's black.
    readonly property real islandLyricsRow: 30
    // The sound mixer: rows 20 high and 8 apart, their parts 9 apart: an 86-point label at 13
    // semibold, a 10-point speaker, the bar, the percentage at 11 in 36 points; a hairline of white
    // at 10 % between the rows; the card 280 wide.
    readonly property real islandMixerGap: 8
    readonly property real islandMixerRow: 20
    readonly property real islandMixerRowGap: 9
    readonly property real islandMixerLabelWidth: 86
    readonly property int islandMixerLabelFont: 13
    readonly property real islandMixerSpeaker: 10
    readonly property real islandMixerPercentWidth: 36
    readonly property int islandMixerPercentFont: 11
    readonly property color islandMixerHairline: Qt.rgba(1, 1, 1, 0.1)
    readonly property real islandMixerCard: 280
    // The Displays page: cards of 12 points' padding with a 30-point glyph tile (radius 8), a
    // 13-point name over 11-point sizes, a 26-point round turn-off button, the level in 24 points
    // on a wide card (12 on a narrow one, in 38 points), the brightness slider 26 high; the side
    // column's rows are 34 high with a 26-point symbol circle and a corner radius of 9.
    readonly property real islandDisplayCardPadding: 12
    readonly property real islandDisplayGlyphTile: 30
    readonly property real islandDisplayGlyphRadius: 8
    readonly property int islandDisplayGlyphFont: 14
    readonly property int islandDisplayNameFont: 13
    readonly property int islandDisplaySubtitleFont: 11
    readonly property real islandDisplayPowerButton: 26
    readonly property int islandDisplayPowerFont: 12
    readonly property int islandDisplayWidePercentFont: 24
    readonly property int islandDisplayNarrowPercentFont: 12
    readonly property real islandDisplayNarrowPercentWidth: 38
    readonly property real islandDisplaySlider: 26
    readonly property real islandDisplayRoundButton: 28
    readonly property real islandDisplayTagFont: 10.5
    readonly property real islandDisplayOptionRow: 34
    readonly property real islandDisplayOptionRadius: 9
    readonly property real islandDisplayOptionTitleFont: 12.5
    readonly property real islandDisplayOptionCaptionFont: 10.5
    readonly property real islandDisplaySettingsFont: 11.5
    readonly property real islandDisplaySettingsLink: 18
    readonly property real islandBrightnessIconScale: 0.46
    // The Displays widget: a 16-point glyph column, sliders 18 high (20 on a small tile) and the
    // percentage in 34 points.
    readonly property real islandDisplayWidgetGlyph: 16
    readonly property real islandDisplayWidgetSlider: 18
    readonly property real islandDisplayWidgetSmallSlider: 20
    readonly property real islandDisplayWidgetPercent: 34
    readonly property int islandLyricsFont: 20
    readonly property int islandLyricsStatusFont: 15
    readonly property color islandLyricsStatusText: Qt.rgba(1, 1, 1, 0.45)
    readonly property int islandLyricsNoticeFont: 12
    readonly property color islandLyricsNoticeText: Qt.rgba(1, 1, 1, 0.5)
    readonly property real islandLyricsNoticeWidth: 360
    readonly property real islandLyricsStackGap: 10
    readonly property real islandLyricsReload: 32
    readonly property int islandLyricsGlide: 350
    readonly property color islandLyricsFadeEdge: "black"
    readonly property color islandLyricsFadeClear: Qt.rgba(0, 0, 0, 0)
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
    readonly property real islandHomeTileHeight: 128
    readonly property real islandHomeEmptyHeight: 128
    readonly property color islandHomeTileFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property color islandHomeTileFillLit: Qt.rgba(1, 1, 1, 0.09)
    readonly property color islandHomeTileEdge: Qt.rgba(1, 1, 1, 0.06)
    readonly property color islandHomeTileEdgeLit: Qt.rgba(1, 1, 1, 0.12)
    // Widgets over the lock screen: glass cells with the Home tiles' corners (white at 12 %, 7 %
    // more under the pointer, a white edge at 14 %), 24 points inside the panel; the unlock
    // hint's lock at 16 and its text at 12 semibold.
    readonly property real islandLockScreenMargin: 24
    readonly property color islandLockScreenGlass: Qt.rgba(1, 1, 1, 0.12)
    readonly property color islandLockScreenHover: Qt.rgba(1, 1, 1, 0.07)
    readonly property color islandLockScreenEdge: Qt.rgba(1, 1, 1, 0.14)
    readonly property int islandLockScreenHintSymbol: 16
    readonly property int islandLockScreenHintText: 12
    // The song card with nothing playing: the note at 30 (white at 35 %) over "Nothing playing" at
    // 14 semibold (60 %).
    readonly property int islandLockScreenSongSymbol: 30
    readonly property color islandLockScreenSongSymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int islandLockScreenSongText: 14
    readonly property color islandLockScreenSongTextColor: Qt.rgba(1, 1, 1, 0.6)
    readonly property int islandHomeWidgetTitle: 12
    readonly property int islandHomeWidgetValue: 22
    // A widget's value in words (Chat's invitation): 15.
    readonly property int islandHomeWidgetText: 15
    readonly property int islandHomeWidgetCaption: 11
    readonly property color islandHomeWidgetTitleColor: Qt.rgba(1, 1, 1, 0.85)
    readonly property color islandHomeWidgetCaptionColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property color islandHomeWidgetDim: Qt.rgba(1, 1, 1, 0.4)
    readonly property real islandHomeWidgetPadding: 12
    readonly property real islandHomeWidgetIcon: 15
    readonly property real islandHomeWidgetIconRow: 30
    readonly property real islandHomeWidgetButton: 30
    readonly property real islandHomeWidgetAccessory: 20
    // A colour value's swatch: 30 high, 8 round, a white edge at 18 %, its code in 13 semibold
    // monospaced with 6 points aside.
    readonly property real islandHomeSwatchHeight: 30
    readonly property real islandHomeSwatchRadius: 8
    readonly property color islandHomeSwatchEdge: Qt.rgba(1, 1, 1, 0.18)
    readonly property int islandHomeSwatchText: 13
    readonly property real islandHomeSwatchInset: 6
    // A picture in a widget's value: a strip 32 high with the swatch's corners, edged with white
    // at 10 %, on white at 6 % until it is read.
    readonly property real islandHomePictureHeight: 32
    readonly property color islandHomePictureFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property color islandHomePictureEdge: Qt.rgba(1, 1, 1, 0.1)
    // The Now Playing widget with a song: 40-point artwork 8 round, the title in 12 semibold and
    // the artist in 11 at 55 %.
    readonly property real islandHomeSongArtwork: 40
    readonly property real islandHomeSongArtworkRadius: 8
    readonly property real islandHomeSongGlyph: 14
    readonly property int islandHomeSongTitle: 12
    readonly property int islandHomeSongArtist: 11
    readonly property color islandHomeSongArtistColor: Qt.rgba(1, 1, 1, 0.55)
    // The Apps widget's icons: 28 points (a missing app's glyph 22), a 3-point dot under a
    // running one.
    readonly property real islandHomeAppIcon: 28
    readonly property real islandHomeAppGlyph: 22
    readonly property real islandHomeAppDot: 3
    readonly property real islandHomeEditSymbol: 18
    readonly property int islandHomeEditLabel: 12
    readonly property color islandHomeEditRest: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandHomeEditHover: Qt.rgba(1, 1, 1, 0.85)
    readonly property color islandHomeDashedEdge: Qt.rgba(1, 1, 1, 0.14)
    readonly property color islandHomeDropEdge: Qt.rgba(1, 1, 1, 0.25)
    readonly property real islandHomeEmptySymbol: 26
    readonly property color islandHomeEmptySymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int islandHomeEmptyTitle: 14
    readonly property int islandHomeEmptyText: 11
    readonly property color islandHomeEmptyTextColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property real islandHomeFade: 16
    readonly property int islandHomeEditorTitle: 13
    readonly property int islandHomeEditorHint: 10
    readonly property color islandHomeEditorHintColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property real islandHomeEditorHeader: 26
    readonly property int islandHomeCapsuleLabel: 12
    readonly property color islandHomeCapsulePlain: Qt.rgba(1, 1, 1, 0.14)
    readonly property color islandHomeCapsuleProminent: Qt.rgba(1, 1, 1, 1)
    readonly property color islandHomeCapsuleDestructive: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color islandHomeCapsuleDark: Qt.rgba(0, 0, 0, 1)
    readonly property real islandHomePreviewIcon: 36
    readonly property real islandHomePreviewSymbol: 16
    readonly property int islandHomePreviewOff: 10
    readonly property real islandHomeBadge: 20
    readonly property real islandHomeBadgeSymbol: 10
    readonly property color islandHomeBadgeFill: Qt.rgba(1, 1, 1, 1)
    readonly property color islandHomeAddFill: Qt.rgba(0.2, 0.78, 0.35, 1)
    // The Up Next card: its header symbol and title, the connect and empty symbols (20 compact,
    // 24 full) at 35 %, "Nothing scheduled" at 45 %, the time badge at 75 % (the live one green
    // with its 6-point dot), the title 13 or 14, "+N later today" at 40 %, and its buttons: the
    // connect button 22 high on white at 14 %, the Join capsule 20 high on white at 16 %.
    readonly property real islandUpNextHeaderSymbol: 13
    readonly property real islandUpNextHeaderSymbolWidth: 16
    readonly property real islandUpNextStateSymbol: 24
    readonly property real islandUpNextStateSymbolCompact: 20
    readonly property color islandUpNextStateSymbolColor: Qt.rgba(1, 1, 1, 0.35)
    readonly property int islandUpNextEmptyText: 12
    readonly property color islandUpNextEmptyTextColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property int islandUpNextBadgeText: 12
    readonly property color islandUpNextBadgeColor: Qt.rgba(1, 1, 1, 0.75)
    readonly property color islandUpNextLiveGreen: Qt.rgba(0.2, 0.78, 0.35, 1)
    readonly property real islandUpNextLiveDot: 6
    readonly property int islandUpNextTitle: 14
    readonly property int islandUpNextTitleCompact: 13
    readonly property int islandUpNextLaterText: 11
    readonly property color islandUpNextLaterColor: Qt.rgba(1, 1, 1, 0.4)
    readonly property real islandUpNextPadding: 14
    readonly property real islandUpNextPaddingCompact: 12
    readonly property int islandUpNextButtonText: 11
    readonly property real islandUpNextConnectHeight: 22
    readonly property color islandUpNextConnectFill: Qt.rgba(1, 1, 1, 0.14)
    readonly property real islandUpNextJoinHeight: 20
    readonly property real islandUpNextJoinSymbol: 9
    readonly property color islandUpNextJoinFill: Qt.rgba(1, 1, 1, 0.16)
    // The Weather card: the condition and the temperature 28 (the temperature at 90 %), the
    // condition text 14, the place and high and low 11 at 50 %; the status view's symbol 28 (22
    // compact, 40 % when there is no weather), its title 14 and its message 11 at 45 %.
    readonly property real islandWeatherSymbol: 28
    readonly property real islandWeatherSymbolCompact: 22
    readonly property int islandWeatherTemperature: 28
    readonly property color islandWeatherTemperatureColor: Qt.rgba(1, 1, 1, 0.9)
    readonly property int islandWeatherCondition: 14
    readonly property int islandWeatherDetail: 11
    readonly property color islandWeatherDetailColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property int islandWeatherTitle: 14
    readonly property int islandWeatherMessage: 11
    readonly property color islandWeatherMessageColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property real islandWeatherDimmedIcon: 0.4
    // The medium Now Playing widget's card: 14 of padding, the artwork 48 with corners of 9 and a
    // glyph of 18, the title 14 and the artist 12 (at 55 %), the play disc 34.
    readonly property real islandHomeSongCardPadding: 14
    readonly property real islandHomeSongCardArtwork: 48
    readonly property real islandHomeSongCardArtworkRadius: 9
    readonly property real islandHomeSongCardGlyph: 18
    readonly property int islandHomeSongCardTitle: 14
    readonly property int islandHomeSongCardArtist: 12
    readonly property real islandHomeSongCardPlay: 34
    readonly property real islandHomeSegmentSymbol: 9
    readonly property color islandHomeSegmentCurrent: Qt.rgba(1, 1, 1, 1)
    readonly property color islandHomeSegmentRest: Qt.rgba(1, 1, 1, 0.08)
    readonly property color islandHomeSegmentLit: Qt.rgba(1, 1, 1, 0.18)
    readonly property color islandHomeSegmentSymbolRest: Qt.rgba(1, 1, 1, 0.55)
    readonly property real islandHomeShelfRadius: 12
    readonly property color islandHomeShelfFill: Qt.rgba(1, 1, 1, 0.05)
    readonly property color islandHomeShelfFillLit: Qt.rgba(1, 1, 1, 0.1)
    readonly property real islandHomeShelfWell: 26
    readonly property real islandHomeShelfSymbol: 13
    readonly property int islandHomeShelfCaption: 11
    readonly property color islandHomeShelfCaptionColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandHomeShadow: Qt.rgba(0, 0, 0, 0.5)
    // A widget's tint behind its icon in the editor (20 %) and behind its button and shelf icon.
    readonly property real islandHomeWellAlpha: 0.2
    readonly property real islandHomeFaintAlpha: 0.18
    // The System Monitor widget's meters: the title at 11 medium (50 %), the figure at 17
    // semibold, a 4-point bar over a track of white at 10 %; its app rows 18 high with a 16-point
    // icon tile (white at 10 %, radius 4, its symbol at 9 semibold and 60 %), the name at 11
    // medium (85 %, 60 % for System Processes) and the load at 11 semibold.
    readonly property int islandMeterValue: 17
    readonly property real islandMeterBar: 4
    readonly property real islandMeterGap: 3
    readonly property color islandMeterTrack: Qt.rgba(1, 1, 1, 0.1)
    readonly property real islandMonitorAppRow: 18
    readonly property real islandMonitorAppIcon: 16
    readonly property real islandMonitorAppIconRadius: 4
    readonly property real islandMonitorAppGlyph: 9
    readonly property color islandMonitorAppIconFill: Qt.rgba(1, 1, 1, 0.1)
    readonly property color islandMonitorAppGlyphColor: Qt.rgba(1, 1, 1, 0.6)
    readonly property color islandMonitorAppName: Qt.rgba(1, 1, 1, 0.85)
    readonly property color islandMonitorAppNameDim: Qt.rgba(1, 1, 1, 0.6)
    // The Clipboard widget: its badge 16 high in 10 bold black on a capsule of 1.0 / 0.83 / 0.25
    // with 6 points aside; the card (radius 9, 6 inside) and the rows (22 high, radius 7) on white
    // at 6 %; a card's mark at 9 semibold (45 %) over its text at 11 (90 %), a row's 18-point mark
    // at 10 semibold (50 %), its text at 11 medium (90 %) and its age at 10 medium (40 %); a
    // colour's swatch radius 5 edged with white at 18 %, 22 wide on a card; a picture's placeholder
    // at 12 light, white at 30 %.
    readonly property real islandClipBadgeHeight: 16
    readonly property int islandClipBadgeText: 10
    readonly property color islandClipBadgeFill: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property color islandClipBadgeInk: Qt.rgba(0, 0, 0, 1)
    readonly property real islandClipCardRadius: 9
    readonly property real islandClipRowRadius: 7
    readonly property real islandClipRowHeight: 22
    readonly property color islandClipCardFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property int islandClipCardMark: 9
    readonly property color islandClipCardMarkColor: Qt.rgba(1, 1, 1, 0.45)
    readonly property int islandClipCardText: 11
    readonly property color islandClipText: Qt.rgba(1, 1, 1, 0.9)
    readonly property real islandClipRowMarkBox: 18
    readonly property int islandClipRowMark: 10
    readonly property color islandClipRowMarkColor: Qt.rgba(1, 1, 1, 0.5)
    readonly property int islandClipRowText: 11
    readonly property real islandClipCardGap: 3
    readonly property int islandClipRowAge: 10
    readonly property color islandClipRowAgeColor: Qt.rgba(1, 1, 1, 0.4)
    readonly property real islandClipSwatchRadius: 5
    readonly property real islandClipSwatch: 22
    readonly property real islandClipThumbRadius: 4
    readonly property real islandClipPlaceholder: 12
    readonly property color islandClipPlaceholderColor: Qt.rgba(1, 1, 1, 0.3)
    // The Emoji widget: its emoji at 22 in cells 2 apart, each lit on a rounded square of radius 8.
    readonly property int islandEmojiWidgetGlyph: 22
    readonly property real islandEmojiWidgetCellRadius: 8
    // The Apps page: its accent (0.38 / 0.66 / 1.0); tiles 84 high and at least 72 wide, 4
    // apart (radius 12), a 48-point icon well, the name at 11 medium (85 %, 45 % without an
    // icon), a 4-point running dot at 75 %, a lifted or marked tile on white at 12 %; the Add
    // Apps well 44 (radius 11) edged at 30 % with its plus at 60 %; the grid 172 high over a
    // 20-point footer (name at 12 semibold, detail at 45 %, hint at 40 %); 18-point edge fades;
    // the picker's 26-point header with its search capsule (white at 10 %) and tiles of 32-point
    // icons.
    readonly property color islandAppsAccent: Qt.rgba(0.38, 0.66, 1.0, 1)
    readonly property real islandAppsTile: 84
    readonly property real islandAppsTileRadius: 12
    readonly property real islandAppsIcon: 48
    readonly property real islandAppsGlyph: 34
    readonly property color islandAppsName: Qt.rgba(1, 1, 1, 0.85)
    readonly property color islandAppsNameMissing: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandAppsGlyphMissing: Qt.rgba(1, 1, 1, 0.35)
    readonly property color islandAppsDot: Qt.rgba(1, 1, 1, 0.75)
    readonly property color islandAppsLifted: Qt.rgba(1, 1, 1, 0.12)
    readonly property real islandAppsWell: 44
    readonly property real islandAppsWellRadius: 11
    readonly property color islandAppsWellEdge: Qt.rgba(1, 1, 1, 0.3)
    readonly property color islandAppsPlus: Qt.rgba(1, 1, 1, 0.6)
    readonly property real islandAppsGrid: 172
    readonly property real islandAppsFooter: 20
    readonly property color islandAppsDetail: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandAppsHint: Qt.rgba(1, 1, 1, 0.4)
    readonly property real islandAppsFade: 18
    readonly property color islandAppsFadeEdge: Qt.rgba(0, 0, 0, 1)
    readonly property color islandAppsFadeClear: Qt.rgba(0, 0, 0, 0)
    readonly property real islandAppsHeader: 26
    readonly property color islandAppsSearchFill: Qt.rgba(1, 1, 1, 0.1)
    readonly property color islandAppsSearchRing: Qt.rgba(0.38, 0.66, 1.0, 0.75)
    readonly property color islandAppsSearchText: Qt.rgba(1, 1, 1, 0.85)
    readonly property color islandAppsSearchIdle: Qt.rgba(1, 1, 1, 0.5)
    readonly property color islandAppsPickerIcon: Qt.rgba(1, 1, 1, 1)
    readonly property real islandAppsPickerIconSize: 32
    readonly property real islandAppsPickerTile: 64
    readonly property real islandAppsPickerTileWidth: 72
    readonly property real islandAppsPickerArea: 150
    readonly property real islandAppsSectionTitle: 20
    readonly property color islandAppsSectionText: Qt.rgba(1, 1, 1, 0.5)
    readonly property color islandAppsEmptyGlyph: Qt.rgba(1, 1, 1, 0.4)
    readonly property color islandAppsEmptyText: Qt.rgba(1, 1, 1, 0.55)
    readonly property real islandAppsEmptyWidth: 460
    readonly property real islandAppsEmptySymbol: 28
    readonly property color islandAppsShadow: Qt.rgba(0, 0, 0, 0.5)
    // The Downloads page: its accent and amber warning; a 26-point toolbar over a 186-point main
    // area, 8 apart; list rows 31 high (radius 8, every other one shaded at 4 %), icon tiles 90
    // high and at least 86 wide, 6 apart (radius 12); pictures 20 in a row and 48 in a tile; the
    // bar's track at 14 %, a held bar at 45 %; cell buttons on grey 0.26, 22 in a row and 20 in a
    // tile; the pickers on white at 6 % (radius 9) with their chosen chip at 18 % (radius 7); the
    // menu 250 wide, rows 28 high, on grey 0.16 (radius 12) edged at 12 %.
    readonly property color islandDownloadsAccent: Qt.rgba(0.25, 0.62, 1.0, 1)
    readonly property color islandDownloadsAmber: Qt.rgba(1.0, 0.83, 0.25, 1)
    readonly property real islandDownloadsToolbar: 26
    readonly property real islandDownloadsArea: 186
    readonly property real islandDownloadsRow: 31
    readonly property real islandDownloadsRowRadius: 8
    readonly property color islandDownloadsRowShade: Qt.rgba(1, 1, 1, 0.04)
    readonly property real islandDownloadsTile: 90
    readonly property real islandDownloadsTileWidth: 86
    readonly property real islandDownloadsTileRadius: 12
    readonly property real islandDownloadsRowPicture: 20
    readonly property real islandDownloadsTilePicture: 48
    readonly property real islandDownloadsRowBarWidth: 130
    readonly property real islandDownloadsRowBar: 3
    readonly property real islandDownloadsTileBar: 4
    readonly property color islandDownloadsTrack: Qt.rgba(1, 1, 1, 0.14)
    readonly property color islandDownloadsHeldBar: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandDownloadsButtonFill: Qt.rgba(0.26, 0.26, 0.26, 1)
    readonly property real islandDownloadsRowButton: 22
    readonly property real islandDownloadsTileButton: 20
    readonly property color islandDownloadsPickerFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property real islandDownloadsPickerRadius: 9
    readonly property color islandDownloadsChosen: Qt.rgba(1, 1, 1, 0.18)
    readonly property real islandDownloadsChipRadius: 7
    readonly property real islandDownloadsChipHeight: 22
    readonly property real islandDownloadsChipWidth: 180
    readonly property real islandDownloadsMenuWidth: 250
    readonly property real islandDownloadsMenuRow: 28
    readonly property color islandDownloadsMenuFill: Qt.rgba(0.16, 0.16, 0.16, 1)
    readonly property color islandDownloadsMenuEdge: Qt.rgba(1, 1, 1, 0.12)

    // The colour tool's views (the Colours page): the colour in hand (swatch 126 high, corner 14,
    // code 15 points; actions 26 across), contrast chips (28 high, corner 9, samples 24 by 20 with
    // corner 5), format rows (19 high, corner 6, 11-point titles, 11.5-point codes, radios 18
    // wide), history tiles (30 across, corner 7, 7 apart), the pick capsule (30 high) and the
    // columns' widths; the system green and orange of the contrast marks and copied checks.
    readonly property real islandColorsPageHeight: 230
    readonly property real islandColorsInHandWidth: 200
    readonly property real islandColorsListWidth: 372
    readonly property real islandColorsColumnGap: 16
    readonly property real islandColorsSwatchHeight: 126
    readonly property real islandColorsSwatchRadius: 14
    readonly property real islandColorsSwatchFont: 15
    readonly property real islandColorsSwatchEdge: 1
    readonly property color islandColorsSwatchOutline: Qt.rgba(1, 1, 1, 0.14)
    readonly property real islandColorsBadgeFont: 9
    readonly property real islandColorsBadgeHeight: 15
    readonly property real islandColorsActionSize: 26
    readonly property real islandColorsActionSymbol: 11
    readonly property color islandColorsActionFill: Qt.rgba(0, 0, 0, 0.35)
    readonly property color islandColorsActionEdge: Qt.rgba(1, 1, 1, 0.2)
    readonly property real islandColorsChipHeight: 28
    readonly property real islandColorsChipRadius: 9
    readonly property color islandColorsChipFill: Qt.rgba(1, 1, 1, 0.06)
    readonly property real islandColorsSampleWidth: 24
    readonly property real islandColorsSampleHeight: 20
    readonly property real islandColorsSampleRadius: 5
    readonly property real islandColorsChipFont: 12
    readonly property real islandColorsMarkFont: 9.5
    readonly property color islandColorsGreen: Qt.rgba(0.2, 0.78, 0.35, 1)
    readonly property real islandColorsRowHeight: 19
    readonly property real islandColorsRowRadius: 6
    readonly property real islandColorsRowTitleFont: 11
    readonly property real islandColorsRowValueFont: 11.5
    readonly property real islandColorsRowMark: 14
    readonly property real islandColorsRadioWidth: 18
    readonly property real islandColorsTile: 30
    readonly property real islandColorsTileRadius: 7
    readonly property real islandColorsTileGap: 7
    readonly property real islandColorsSelectedRadius: 9
    readonly property real islandColorsPickHeight: 30
    readonly property real islandColorsPickFont: 12.5
    readonly property real islandColorsEmptySymbol: 24
    readonly property real islandColorsEmptyTextWidth: 380
    readonly property color islandColorsClearRed: Qt.rgba(1, 0.23, 0.19, 0.85)
    // The result card of a pick (in the peek): 352 by 124, its swatch 104 wide with corner 12, its
    // header line 18 high.
    readonly property real islandColorsResultWidth: 352
    readonly property real islandColorsResultHeight: 124
    readonly property real islandColorsResultSwatchWidth: 104
    readonly property real islandColorsResultSwatchRadius: 12
    readonly property real islandColorsResultHeader: 18
    // The colour picker's tool button: the dot of the newest colour, 9 across on a 1.5-point ring.
    readonly property real islandColorsButtonDot: 9
    readonly property real islandColorsButtonDotRing: 1.5
    readonly property real islandDownloadsMenuRadius: 12
    // The menu's rows: 5 in from its edge, their symbol and title 9 in and 9 apart.
    readonly property real islandDownloadsMenuInset: 5
    readonly property real islandDownloadsMenuRowInset: 9
    readonly property color islandDownloadsRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    readonly property color islandDownloadsDim: Qt.rgba(1, 1, 1, 0.5)
    readonly property color islandDownloadsFaint: Qt.rgba(1, 1, 1, 0.4)
    readonly property color islandDownloadsHeldText: Qt.rgba(1, 1, 1, 0.6)
    readonly property color islandDownloadsMessageText: Qt.rgba(1, 1, 1, 0.55)
    readonly property color islandDownloadsEmptyGlyph: Qt.rgba(1, 1, 1, 0.35)
    readonly property color islandDownloadsCapsuleFill: Qt.rgba(1, 1, 1, 0.16)
    readonly property real islandDownloadsGlyph: 22
    readonly property real islandDownloadsMessageWidth: 470
    // The Downloads band button: its selection circle and the new-files dot (7 across).
    readonly property color islandDownloadsButtonSelected: Qt.rgba(1, 1, 1, 0.2)
    readonly property real islandDownloadsNewDot: 7
    readonly property color islandDownloadsDotEdge: "black"
    // The ring's track and the corners of a thumbnail in a row or tile.
    readonly property color islandDownloadsRingTrack: Qt.rgba(1, 1, 1, 0.16)
    readonly property real islandDownloadsPictureRadius: 2
    // The Downloads widget on Home: its header, files and ring.
    readonly property real islandDownloadsWidgetHeader: 16
    readonly property real islandDownloadsWidgetRow: 26
    readonly property real islandDownloadsWidgetTile: 78
    readonly property real islandDownloadsWidgetRowPicture: 18
    readonly property real islandDownloadsWidgetLargePicture: 40
    readonly property real islandDownloadsWidgetTilePicture: 44
    readonly property real islandDownloadsWidgetRadius: 9
    readonly property real islandDownloadsWidgetRing: 14
    readonly property real islandDownloadsWidgetRingLine: 1.5
    readonly property color islandDownloadsWidgetQuiet: Qt.rgba(1, 1, 1, 0.45)
    readonly property color islandDownloadsWidgetTileName: Qt.rgba(1, 1, 1, 0.95)
    // The Screenshots page: the rows of a capsule 5 apart, the empty shelf's title at 14, the
    // strip's page buttons on grey 0.24, and a card's badges 5 in from its corners.
    readonly property real islandScreenshotsRowSpacing: 5
    readonly property int islandScreenshotsMessageFont: 14
    readonly property color islandScreenshotsPageButtonFill: Qt.rgba(0.24, 0.24, 0.24, 1)
    readonly property real islandScreenshotCardInset: 5
    // The assistant's accent on the island's surfaces.
    readonly property color assistantAccent: Qt.rgba(0.30, 0.82, 0.96, 1)
    // The session template editor: its scenario picker 220 wide, its extra-context editor at
    // least 90 high.
    readonly property real templateScenarioWidth: 220
    readonly property real templateContextHeight: 90
    // The opaque grey under a saved-session row's hover action bar.
    readonly property color sidebarHoverBar: Qt.rgba(0.16, 0.16, 0.16, 1)
    // The opaque red of the capture tools: Stop capsules and recording dots.
    readonly property color stopRed: Qt.rgba(1.0, 0.27, 0.23, 1)
    // The island's prominent capsule: 28 high, 12 in on either side, its symbol (11) and title
    // (12) 6 apart, in black on the capsule's tint.
    readonly property real islandCapsuleHeight: 28
    readonly property real islandCapsulePadding: 12
    readonly property real islandCapsuleSpacing: 6
    readonly property real islandCapsuleSymbol: 11
    readonly property real islandCapsuleTitle: 12
    readonly property color islandCapsuleContent: "#000000"
    // The record button's capsule while a recording counts down, runs or is saved: 9 in on
    // either side, its symbol and clock 5 apart; the record menu's mode tiles have corners of 11.
    readonly property real islandRecordCapsuleMargin: 9
    readonly property real islandRecordCapsuleSpacing: 5
    readonly property real islandRecordTileRadius: 11
    // The recording card, peek and strip: the running clock (30) and the titles (14) of the card,
    // the strip's dot (corners of 4.5), the peek's box (corners of 12, a grey of 0.2), the status
    // badge (corners of 6), the discard capsule (corners of 20) and the clock's symbols 3 apart.
    readonly property int islandRecordingClockFont: 30
    readonly property int islandRecordingTitleFont: 14
    readonly property real islandRecordingDotRadius: 4.5
    readonly property real islandRecordingPeekRadius: 12
    readonly property color islandRecordingPeekFill: Qt.rgba(0.2, 0.2, 0.2, 1)
    readonly property real islandRecordingBadgeRadius: 6
    readonly property real islandRecordingCapsuleRadius: 20
    readonly property real islandRecordingTightSpacing: 3
    // The screenshot views' accent (the busy button, the strip and peek symbols, the message
    // symbol); the button's symbol (13) and seconds (12); the mode tiles (17-point symbols in a box
    // 20 high, corners of 11) and the delay buttons (corners of 8); the result card's size line
    // and titles (14), status lines (11.5, their icons 10), message symbol (20 in a 40 circle),
    // text box (corners of 9), placeholder symbol (18), and the close button moved 4 out.
    readonly property color screenshotAccent: Qt.rgba(0.72, 0.56, 1.0, 1)
    // The stopwatch's tint; its button's symbol (13) and time (12), its side padding (9) while it
    // shows the time; its strip's time (11) in a box 28 wide, and the strip's side padding (10).
    readonly property color stopwatchTint: Qt.rgba(0.36, 0.85, 0.78, 1)
    readonly property int islandStopwatchSymbolFont: 13
    readonly property int islandStopwatchTimeFont: 12
    readonly property real islandStopwatchButtonPadding: 9
    readonly property int islandStopwatchStripTimeFont: 11
    readonly property real islandStopwatchStripTimeWidth: 28
    readonly property real islandStopwatchStripPadding: 10
    // The timer's accent; its band button (symbol 13, time 12, padded 9 while it shows the time)
    // and strip (time 11 in a box 28 wide, padded 10); the page's face (112 across, rings 6 wide,
    // time 27, or 21 from an hour, in a row 30 high inset 14; a bell of 22; the end row's bell 8
    // and time 11), its titles (15) and hints (12), its cards (padded 16, the Quick Start card 316
    // wide, its chips 30 high with corners of 9 and 13-point labels); the dial's wheels (50 wide:
    // chevrons 11 in rows 20 high, numbers 30 in boxes 40 high with corners of 8, units 10; the
    // colon 26 in 10); the capsules (28 high, symbol 10, title 12, padded 12) and the mini button
    // (28); the alert (a bell of 19 on a disc of 44, "Time's up" 17, its line 12, 84 high; 25 from
    // the strip in its peek) and its card (372 × 108).
    readonly property color timerAccent: Qt.rgba(1.0, 0.6, 0.2, 1)
    readonly property int islandTimerSymbolFont: 13
    readonly property int islandTimerTimeFont: 12
    readonly property real islandTimerButtonPadding: 9
    readonly property int islandTimerStripTimeFont: 11
    readonly property real islandTimerStripTimeWidth: 28
    readonly property real islandTimerStripPadding: 10
    readonly property real islandTimerFaceDiameter: 112
    readonly property real islandTimerFaceLine: 6
    readonly property int islandTimerFaceTimeFont: 27
    readonly property int islandTimerFaceTimeLongFont: 21
    readonly property real islandTimerFaceRowHeight: 30
    readonly property real islandTimerFaceInset: 14
    readonly property real islandTimerFaceBell: 22
    readonly property int islandTimerFaceEndSymbolFont: 8
    readonly property int islandTimerFaceEndFont: 11
    readonly property int islandTimerTitleFont: 15
    readonly property int islandTimerHintFont: 12
    readonly property real islandTimerCardPadding: 16
    readonly property real islandTimerDialGap: 24
    readonly property real islandTimerFaceGap: 18
    readonly property real islandTimerLineGap: 3
    readonly property real islandTimerQuickTitleHeight: 14
    readonly property real islandTimerQuickWidth: 316
    readonly property real islandTimerChipHeight: 30
    readonly property real islandTimerChipRadius: 9
    readonly property int islandTimerChipFont: 13
    readonly property real islandTimerWheelWidth: 50
    readonly property real islandTimerWheelChevronHeight: 20
    readonly property int islandTimerWheelChevronFont: 11
    readonly property real islandTimerWheelValueHeight: 40
    readonly property int islandTimerWheelValueFont: 30
    readonly property real islandTimerWheelRadius: 8
    readonly property real islandTimerWheelChevronRadius: 6
    readonly property int islandTimerWheelUnitFont: 10
    readonly property int islandTimerSeparatorFont: 26
    readonly property real islandTimerSeparatorWidth: 10
    readonly property real islandTimerCapsuleHeight: 28
    readonly property int islandTimerCapsuleSymbolFont: 10
    readonly property int islandTimerCapsuleTitleFont: 12
    readonly property real islandTimerCapsulePadding: 12
    readonly property real islandTimerMiniDiameter: 28
    readonly property real islandTimerAlertBell: 19
    readonly property real islandTimerAlertDisc: 44
    readonly property int islandTimerAlertTitleFont: 17
    readonly property int islandTimerAlertLineFont: 12
    readonly property real islandTimerAlertHeight: 84
    readonly property real islandTimerAlertPeekGap: 25
    readonly property real islandTimerAlertCardWidth: 372
    readonly property real islandTimerAlertCardHeight: 108
    readonly property int islandScreenshotSymbolFont: 13
    readonly property int islandScreenshotSecondsFont: 12
    readonly property int islandScreenshotModeSymbolFont: 17
    readonly property real islandScreenshotModeSymbolBox: 20
    readonly property real islandScreenshotTileRadius: 11
    readonly property real islandScreenshotDelayRadius: 8
    readonly property int islandScreenshotTitleFont: 14
    readonly property real islandScreenshotStatusFont: 11.5
    readonly property int islandScreenshotStatusIconFont: 10
    readonly property int islandScreenshotMessageSymbolFont: 20
    readonly property real islandScreenshotMessageCircle: 40
    readonly property real islandScreenshotTextBoxRadius: 9
    readonly property real islandScreenshotThumbnailRadius: 10
    readonly property int islandScreenshotPlaceholderFont: 18
    readonly property real islandScreenshotCloseShift: 4
    // The dictation surfaces. The Dictate button: a disc 28 across, its bars (4, 13 high) or dots
    // (4 across), its tick at 12 and its waveform at 13, white at 0.88 when idle. The strip: 10
    // in from each side, 6 between its parts, the leading mark in a frame 28 wide, the right
    // column 32 wide, the clock bold at 11 shrinking to 70%; the badge at 11 in the row and at 12
    // in its own row (14 in from each side), shrinking to 80%, its parts 5 apart, the arrow at
    // 9; the voice bars 5, the dots 5 across. The peek: 16 in from each side, its row 56 high
    // with 10 between its parts, the title at 15 over the badge 3 below.
    readonly property real dictateButton: 28
    readonly property real dictateButtonBarsTallest: 13
    readonly property real dictateButtonDot: 4
    readonly property real dictateButtonTick: 12
    readonly property real dictateButtonWaveform: 13
    readonly property color dictateButtonIdleSymbol: Qt.rgba(1, 1, 1, 0.88)
    // The Dictate button's change between idle and busy, and the strip's change of phase.
    readonly property Spring dictationSpring: spring020
    readonly property Spring dictationStripSpring: spring025
    readonly property real dictationStripInset: 10
    readonly property real dictationStripSpacing: 6
    readonly property real dictationStripLeading: 28
    readonly property real dictationStripTrailing: 32
    readonly property real dictationStripClockFont: 11
    readonly property real dictationStripClockShrink: 0.7
    readonly property real dictationStripBadgeFont: 11
    readonly property real dictationBadgeRowFont: 12
    readonly property real dictationBadgeRowInset: 14
    readonly property real dictationBadgeShrink: 0.8
    readonly property real dictationBadgeSpacing: 5
    readonly property real dictationBadgeArrow: 9
    readonly property color dictationBadgeSource: Qt.rgba(1, 1, 1, 0.5)
    readonly property color dictationBadgeArrowTone: Qt.rgba(1, 1, 1, 0.45)
    readonly property int dictationStripBars: 5
    readonly property real dictationStripDot: 5
    readonly property real dictationPeekInset: 16
    readonly property real dictationPeekRow: 56
    readonly property real dictationPeekSpacing: 10
    readonly property real dictationPeekTitleFont: 15
    readonly property real dictationPeekTitleGap: 3
    readonly property real dictationPeekBadgeFont: 12
    readonly property real dictationPeekMinimumGap: 8
    // The corner radius of a floating panel card.
    readonly property int islandCardRadius: 14
    // A symbol's bounce when the pointer arrives on a tool or tab: its height in pixels and the
    // milliseconds of its rise and fall.
    readonly property real islandSymbolBounce: 3
    readonly property int islandSymbolBounceRise: 110
    readonly property int islandSymbolBounceFall: 260
    // Symbols and labels on the island: dimmed at rest, brighter under the pointer, full white
    // when selected or active.
    readonly property color islandSymbolResting: Qt.rgba(1, 1, 1, 0.55)
    readonly property color islandSymbolHovered: Qt.rgba(1, 1, 1, 0.85)
    // The open island's band: the hairline between its status tabs and its chrome.
    readonly property color islandBandDivider: Qt.rgba(1, 1, 1, 0.14)
    readonly property real islandBandDividerWidth: 1
    readonly property real islandBandDividerHeight: 14
    // A band button's symbol, as a share of the button's side.
    readonly property real islandBandSymbolScale: 0.55
    // The capsule of one tool group's buttons: its fill, its inset around the buttons, the
    // buttons' side and their symbols' size.
    readonly property color islandToolRowFill: Qt.rgba(1, 1, 1, 0.08)
    readonly property real islandToolRowInset: 3
    readonly property real islandToolButtonSize: 28
    readonly property real islandToolSymbolSize: 15
    // A page whose view is not there yet: its symbol's size.
    readonly property real islandPagePlaceholderSymbol: 22
    // The grabber of an island in the free position.
    readonly property color islandGrabber: Qt.rgba(1, 1, 1, 0.22)
    // The island's shadow while it peeks or is open: its blur radius and its drop.
    readonly property real islandShadowRadius: 14
    readonly property real islandShadowY: 6
    // The island's content coming and going, in milliseconds: the compact strip's fade, the fade
    // of a peek, the open content or a notice as it leaves and the pause before one comes in; and
    // the springs of a toast or inline notice coming in and leaving. Pages cross-fade on the
    // island's spring.
    readonly property int islandStripFade: 200
    readonly property int islandLeaveFade: 120
    readonly property int islandComeInDelay: 50
    readonly property Spring islandToastIn: spring020
    readonly property Spring islandToastOut: spring025

    // The assistant's label picker: its card (an opaque grey, its edge and shadow) and dividers.
    readonly property color assistantPickerFill: Qt.rgba(0.13, 0.13, 0.13, 1)
    readonly property color assistantPickerEdge: Qt.rgba(1, 1, 1, 0.12)
    readonly property color assistantPickerShadow: Qt.rgba(0, 0, 0, 0.5)
    readonly property color assistantDivider: Qt.rgba(1, 1, 1, 0.08)
    // The system orange on dark surfaces: the muted microphone's chip.
    readonly property color islandOrange: "#ff9f0a"

    // The island's pop-out cards and their controls, in points: the card's padding, corner and
    // shadow; titles (11 bold, tracked 0.6) and section titles (11 semibold); chips (11.5
    // semibold text, 10-point symbols, 24 high) and the gaps of their rows; choice rows (12-point
    // titles, 26 high, corner 6) in lists padded 4 and spaced 1; input fields (corner 8, 12-point
    // text).
    readonly property real islandPopoutPadding: 12
    readonly property real islandPopoutRadius: 12
    readonly property real islandPopoutShadowRadius: 12
    readonly property real islandPopoutTitleFont: 11
    readonly property real islandPopoutTitleTracking: 0.6
    readonly property real islandChipFont: 11.5
    readonly property real islandChipSymbol: 10
    readonly property real islandChipHeight: 24
    readonly property real islandChipGap: 5
    readonly property real islandChipInset: 10
    readonly property real islandChipFlowGap: 6
    readonly property real islandChoiceFont: 12
    readonly property real islandChoiceHeight: 24
    readonly property real islandChoiceInset: 8
    readonly property real islandChoiceCheckGap: 8
    readonly property real islandChoiceCheckSymbol: 10
    readonly property real islandChoiceListRadius: 8
    readonly property real islandChoiceRadius: 6
    readonly property real islandChoiceListInset: 4
    readonly property real islandChoiceListGap: 1
    readonly property real islandFieldRadius: 8
    readonly property real islandFieldFont: 12
    readonly property real islandFieldHeight: 28
    readonly property real islandFieldInset: 10
    // The island's warning line: the triangle (10) and the message (11) 6 apart.
    readonly property real islandWarningSymbol: 10
    readonly property real islandWarningFont: 11
    readonly property real islandWarningGap: 6
    // The copy button: at least 24 square, its symbol 11.
    readonly property real islandCopyButtonSize: 24
    readonly property real islandCopyButtonSymbol: 11
    // The small controls' spring.
    readonly property Spring islandControlSpring: spring015
    // The assistant panel's header and cards: menu rows (12.5-point titles, 11-point key hints,
    // 28 high, corner 7), the setup card's note (10.5) and the gap in its chip (5).
    readonly property real assistantMenuFont: 12.5
    readonly property real assistantKeyHintFont: 11
    readonly property real assistantMenuRowHeight: 28
    readonly property real assistantMenuRowRadius: 7
    // A saved session's row in the assistant's sessions list: its corner.
    readonly property real assistantSessionRowRadius: 8
    // A diagram card in an answer: its corner, the corner of its badges, and its fill in the dark
    // and the light scheme.
    readonly property real assistantDiagramRadius: 7
    readonly property real assistantDiagramBadgeRadius: 4
    readonly property color assistantDiagramDarkFill: Qt.rgba(22 / 255, 22 / 255, 24 / 255, 1)
    readonly property color assistantDiagramLightFill: "#ffffff"
    // A picture viewer's floating toolbar: a capsule of the window's material with a faint edge
    // and a soft shadow, its buttons' side and symbol, and the divider between its groups.
    readonly property color viewerBarFillLight: Qt.rgba(0.97, 0.97, 0.98, 0.94)
    readonly property color viewerBarFillDark: Qt.rgba(0.17, 0.17, 0.19, 0.94)
    readonly property color viewerBarShadow: Qt.rgba(0, 0, 0, 0.25)
    readonly property real viewerBarInset: 6
    readonly property real viewerBarSideInset: 10
    readonly property real viewerBarSpacing: 4
    readonly property real viewerBarBottom: 16
    readonly property real viewerButtonSize: 26
    readonly property real viewerSymbolSize: 14
    readonly property real viewerDividerHeight: 16
    readonly property real viewerPercentWidth: 42
    // Behind a picture in the picture viewer: the grey under a page.
    readonly property color viewerUnderPage: "#d8d8dc"
    readonly property real assistantNoteFont: 10.5
    readonly property real assistantSetupChipGap: 5
    // The model and language cards' gap between title, list and link (7), the context editor's
    // inset (5).
    readonly property real assistantCardGap: 7
    readonly property real assistantEditorInset: 5
    // The island's chat page: its title (14), the engine's name (11.5), a question's bubble
    // (13.5), an answer's meta line (10.5), the footer's status (11), warning (11.5) and key caps
    // (10), the answering line (12.5), the placeholder and the history's rows (13, details 11.5,
    // times 11); the footer's and history's gaps (14, 7) and an answer row's (5); a key cap's
    // corner (4); the scroll animation (300 ms) and the page's spring (0.18 s).
    readonly property real chatTitleFont: 14
    // The width a long chat title keeps while the engine's name gives way (a third of the page).
    readonly property real chatTitleFloor: 170
    readonly property real chatEngineFont: 11.5
    readonly property real chatBubbleFont: 13.5
    readonly property real chatMetaFont: 10.5
    readonly property real chatStatusFont: 11
    readonly property real chatWarningFont: 11.5
    readonly property real chatKeyCapFont: 10
    readonly property real chatProgressFont: 12.5
    readonly property real chatRowFont: 13
    readonly property real chatDetailFont: 11.5
    readonly property real chatTimeFont: 11
    readonly property real chatFooterSpacing: 14
    readonly property real chatSearchSpacing: 7
    readonly property real chatAnswerSpacing: 5
    readonly property real chatKeyCapRadius: 4
    // The inset of a picture's remove button around its symbol.
    readonly property real chatRemoveInset: 3
    readonly property int chatScrollDuration: 300
    readonly property Spring chatSpring: spring018

    // The assistant's island surfaces. The recording dot: 5 across on the strip (4 right and 2 up
    // of its symbol's corner), 7 on the band button (1 right and 1 up), fading over 400 ms. The
    // strip: 10 in from each side, the elapsed time bold at 11 in a frame 32 wide. The peek: 16
    // in from each side, 12 from the strip, rows 10 apart; the mode symbol at 15 on a circle 34
    // across, the title at 14, the subtitle at 11; the round button 28 across.
    readonly property real assistantStripDot: 5
    readonly property real assistantStripDotShiftX: 4
    readonly property real assistantStripDotShiftY: 2
    readonly property real assistantButtonDot: 7
    readonly property real assistantButtonDotShift: 1
    readonly property int assistantDotFade: 400
    readonly property real assistantStripInset: 10
    readonly property real assistantElapsedFont: 11
    readonly property real assistantElapsedWidth: 32
    readonly property real assistantPeekInset: 16
    readonly property real assistantPeekGap: 12
    readonly property real assistantPeekRowGap: 10
    readonly property real assistantPeekControlGap: 8
    readonly property real assistantPeekSymbol: 15
    readonly property real assistantPeekBadge: 34
    readonly property real assistantPeekTitleFont: 14
    readonly property real assistantPeekSubtitleFont: 11
    readonly property real assistantRoundButton: 28
    readonly property color assistantSubtitle: Qt.rgba(1, 1, 1, 0.55)
    readonly property color assistantCapsuleFill: Qt.rgba(1, 1, 1, 0.12)
    // The assistant's menu: a card 344 wide with a header 14 high and two mode buttons 36 high
    // (corner 9, their symbols in a frame 18 wide).
    readonly property real assistantMenuWidth: 344
    readonly property real assistantMenuHeaderHeight: 14
    readonly property real assistantModeButtonHeight: 36
    readonly property real assistantModeButtonRadius: 9
    readonly property real assistantModeSymbolWidth: 18

    // A colour of the assistant panel as its view models give it: {base, opacity}, the base a
    // PanelColourBase.
    function panelColour(colour) {
        let base = islandText
        if (colour.base === PanelColourBase.Black)
            base = islandFill
        else if (colour.base === PanelColourBase.Accent)
            base = assistantAccent
        else if (colour.base === PanelColourBase.StopRed)
            base = stopRed
        return withAlpha(base, colour.opacity)
    }

    // `colour` with its opacity set to `alpha`.
    function withAlpha(colour, alpha) {
        return Qt.rgba(colour.r, colour.g, colour.b, alpha)
    }

    // The solid colour that `colour` (translucent) shows laid over the solid `base`.
    function over(colour, base) {
        return Qt.tint(base, colour)
    }

    // The meeting countdown's own panel: a card 400 by 76 (corner 12, padding 16 at the sides,
    // 12 between its icon, texts and buttons, 8 between buttons), its icon in a frame 40 wide, its
    // progress ring stroked 3 wide over a faint track, a 13 semibold headline over an 11 detail
    // (2 apart) and the ring's clock at 10.
    readonly property real meetingCountdownWidth: 400
    readonly property real meetingCountdownHeight: 76
    readonly property real meetingCountdownRadius: 12
    readonly property real meetingCountdownPadding: 16
    readonly property real meetingCountdownSpacing: 12
    readonly property real meetingCountdownButtonSpacing: 8

    // The meeting session panel's transcript: the speaker word over its column (9 bold) and the
    // text of a line (12.5, drawn at the whole size 13).
    readonly property int islandMeetingSpeakerFont: 9
    readonly property real islandMeetingLineFont: 12.5
    readonly property real meetingCountdownIconFrame: 40
    readonly property real meetingCountdownRingWidth: 3
    readonly property real meetingCountdownTextSpacing: 2
    readonly property int meetingCountdownHeadlineFont: 13
    readonly property int meetingCountdownDetailFont: 11
    readonly property int meetingCountdownClockFont: 10
    readonly property color meetingCountdownFill: Qt.rgba(windowBackground.r, windowBackground.g,
                                                          windowBackground.b, 0.97)
    readonly property color meetingCountdownEdge: Qt.rgba(textPrimary.r, textPrimary.g,
                                                          textPrimary.b, 0.1)
    readonly property color meetingCountdownRingTrack: Qt.rgba(textPrimary.r, textPrimary.g,
                                                               textPrimary.b, 0.15)
    // The same ring's track on the island's dark card.
    readonly property color meetingPromptRingTrack: Qt.rgba(1, 1, 1, 0.15)

    // The settings window's list of panes.
    readonly property int settingsSidebarWidth: 180
    // The calendar settings' connect explainer: 420 wide, its items 14 apart, its title at 17.
    readonly property int calendarExplainerWidth: 420
    // The text column of a question asked before something is deleted.
    readonly property int questionTextWidth: 340
    readonly property int calendarExplainerSpacing: 14
    readonly property int calendarExplainerTitleFont: 17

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
    // The attendee chips field (AttendeeChipsField): its frame, the chips and the input.
    readonly property real attendeeFieldRadius: 6
    readonly property real attendeeFieldMinHeight: 32
    readonly property real attendeeFieldPadding: 6
    readonly property real attendeeFieldFillOpacity: 0.04
    readonly property real attendeeFieldEdgeOpacity: 0.12
    readonly property real attendeeFieldFocusEdgeOpacity: 0.55
    readonly property real attendeeFlowSpacing: 5
    readonly property real attendeeInputMinWidth: 96
    readonly property real attendeeChipHeight: 20
    readonly property real attendeeChipFont: 11
    readonly property real attendeeChipInset: 7
    readonly property real attendeeChipGap: 3
    readonly property real attendeeChipFillOpacity: 0.08
    readonly property real attendeeRemoveBox: 9
    readonly property real attendeeRemoveGlyph: 7.5
    readonly property real attendeeSettingsMaxHeight: 132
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
    readonly property real meetingNotesHeaderHeight: 22
    readonly property real meetingNotesBylineFont: 10.5
    readonly property real meetingNotesPagerSymbol: 9
    readonly property real meetingNotesToolSymbol: 11
    readonly property real meetingNotesQuestionFont: 12
    readonly property real meetingNotesOriginFont: 11
    readonly property real meetingNotesSummaryFont: 12.5
    readonly property real meetingNotesEmptyFont: 12
    readonly property real meetingNotesElsewhereFont: 11.5
    readonly property real meetingNotesSmallestEditorFont: 11

    // Corner radii.
    readonly property int radiusSmall: 7
    // A model's symbol tile on a settings row.
    readonly property int radiusTile: 9
    readonly property int radiusMedium: 10
    readonly property int radiusLarge: 16

    // The Meetings page's list column in motion: a click's spring (the day, the arrows, a row),
    // the history toggle's and the scroll to a newly chosen row.
    readonly property Spring islandMeetingsListClickSpring: spring015
    readonly property Spring islandMeetingsListHistorySpring: spring018
    readonly property Spring islandMeetingsListScrollSpring: spring020

    // The label picker over the Meetings page: the dimmed backdrop (black at 35%), the card 36
    // below the columns' top edge, and its fade in and out.
    readonly property color islandMeetingsPickerBackdrop: Qt.rgba(0, 0, 0, 0.35)
    readonly property real islandMeetingsPickerTopInset: 36
    readonly property int islandMeetingsPickerFade: 150

    // The Meetings page's list column: its width and corner radius, the header's height and
    // insets, the rows' height, corner radius and selected fill, and its fonts and symbol sizes.
    readonly property real islandMeetingsListWidth: 262
    readonly property real islandMeetingsListRadius: 18
    readonly property real islandMeetingsListHeaderHeight: 26
    readonly property real islandMeetingsListInset: 8
    readonly property real islandMeetingsListTitleInset: 6
    readonly property real islandMeetingsListHeaderFont: 12
    readonly property real islandMeetingsListRowHeight: 38
    readonly property real islandMeetingsListRowRadius: 9
    readonly property real islandMeetingsListRowFill: 0.13
    readonly property real islandMeetingsListTitleFont: 12.5
    readonly property real islandMeetingsListDetailFont: 11
    readonly property real islandMeetingsListEmptySymbol: 24
    readonly property real islandMeetingsListEmptyFont: 12
    readonly property real islandMeetingsListLiveDot: 7
    readonly property real islandMeetingsListRecordingDot: 8
    readonly property real islandMeetingsListCheckmark: 12
}
