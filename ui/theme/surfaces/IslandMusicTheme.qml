// IslandMusicTheme: the look of the island's song strip, Music page and peek, lyrics and sound
// mixer, which no other surface uses (ui/theme/). What views share is in ThemeColours,
// ThemeType, ThemeMetrics and ThemeMotion.
pragma Singleton

import QtQuick

QtObject {
    // The song strip: 10 in at both ends, the artwork in a progress ring (a 2-point line, its
    // track white at 16 %, 3 points round the artwork, an 8-point glyph without artwork) and four
    // 3-point level bars 2 apart in a 20 x 14 frame, in the artwork's accent (white without one);
    // the trailing end's timer ring, downloads' ring and bars cross-fade over 0.2 s.
    readonly property real songInset: 10
    // The least room between two buttons of the transport row; the rest of the row's width is
    // shared out evenly.
    readonly property real transportMinimumGap: 4
    readonly property real songRingLine: 2
    readonly property real songRingGap: 3
    readonly property color songRingTrack: Qt.rgba(1, 1, 1, 0.16)
    readonly property color songTint: "white"
    // A cover without a picture: a plate of white at 10 % under a note in white at 45 %.
    readonly property color songArtworkFill: Qt.rgba(1, 1, 1, 0.1)
    readonly property color songArtworkGlyph: Qt.rgba(1, 1, 1, 0.45)
    readonly property real songGlyph: 8
    readonly property real songBarsWidth: 20
    readonly property int songEndFade: 200

    // The Music page: 12 in at the sides and 10 at the top, a 300-point column and the lyrics 18
    // beside it; a 48-point artwork (radius 9, a 20-point glyph), the title at 14 semibold and
    // the artist at 12; the position bar 10 high with its times 5 below it at 11 medium in even
    // digits, white at 50 %; the play button 36 across on white at 16 %; the volume's speaker in
    // white at 55 %.
    // Nothing playing: a 30-point note at 35 % over "Nothing playing" at 15 semibold, 70 %, and
    // while no player runs the button that starts one.
    // The artwork's badge: a 6-point bold note on a 12-point square of pink (radius 3.5) 3 in
    // from its bottom right corner; the two cast a shadow of black at 35 %, blurred by 6 and 3
    // points down. 4 points at least between the titles and the level bars. The backdrop: the
    // artwork blurred by 40 at 55 % under black at 35 % (white at 6 % without artwork), 18 beyond
    // the page's sides and 14 below it.
    readonly property real inset: 12
    readonly property real top: 10
    readonly property real column: 300
    readonly property real columnGap: 18
    readonly property real gap: 6
    readonly property real artwork: 48
    readonly property real artworkRadius: 9
    readonly property real artworkGlyph: 20
    readonly property int artistFont: 12
    readonly property int timeFont: 11
    readonly property color timeText: Qt.rgba(1, 1, 1, 0.5)
    readonly property real speakerGlyph: 10
    readonly property color speaker: Qt.rgba(1, 1, 1, 0.55)
    readonly property real progressGap: 5
    readonly property real play: 36
    readonly property color playDisc: Qt.rgba(1, 1, 1, 0.16)
    readonly property real idleGlyph: 30
    readonly property color idleGlyphColour: Qt.rgba(1, 1, 1, 0.35)
    readonly property int idleFont: 15
    readonly property real badge: 12
    readonly property real badgeInset: 3
    readonly property real badgeRadius: 3.5
    readonly property real badgeGlyph: 6
    readonly property color badgeFill: "#ff2d55"
    readonly property color badgeTop: Qt.lighter(badgeFill, 1.15)
    readonly property color artworkShadow: Qt.rgba(0, 0, 0, 0.35)
    readonly property real artworkShadowRadius: 6
    readonly property real artworkShadowY: 3
    readonly property real headerGap: 4
    readonly property real backdropBlur: 40
    readonly property real backdropOpacity: 0.55
    readonly property color backdropVeil: Qt.rgba(0, 0, 0, 0.35)
    readonly property color backdropPlain: Qt.rgba(1, 1, 1, 0.06)
    readonly property real backdropSide: 18
    readonly property real backdropBelow: 14

    // The music peek: a card 14 in at the sides, 10 below the strip; a 48-point artwork (radius 9,
    // an 18-point glyph) beside the title at 15 semibold and the artist at 12 in white at 55 %; a
    // 32-point mixer button; the position bar 10 below, the transport row 2 below it; the mixer
    // 10 from the controls.
    readonly property real peekInset: 14
    readonly property real peekGap: 10
    readonly property real peekGlyph: 18
    readonly property int peekTitleFont: 15
    readonly property color peekArtist: Qt.rgba(1, 1, 1, 0.55)
    readonly property real peekButton: 32
    readonly property real peekBarTop: 10
    readonly property real peekRowTop: 2
    // The Music page's lyrics: 30-point rows of 20-point text, status lines at 15 semibold in white
    // at 45 %, the consent notice at 12 in white at 50 % and at most 360 wide, stacks 10 apart, a
    // 32-point reload button; a new lit line glides in 0.35 s.
    readonly property real lyricsRow: 30
    // The sound mixer: rows 20 high and 8 apart, their parts 9 apart: an 86-point label at 13
    // semibold, a 10-point speaker, the bar, the percentage at 11 in 36 points; a hairline of white
    // at 10 % between the rows; on the Music page the card is 320 by 102.
    readonly property real mixerGap: 8
    readonly property real mixerRow: 20
    readonly property real mixerRowGap: 9
    readonly property real mixerLabelWidth: 86
    // A row's icon, 18 square, 7 before its label.
    readonly property real mixerIcon: 18
    readonly property real mixerIconGap: 7
    readonly property int mixerLabelFont: 13
    readonly property real mixerSpeaker: 10
    readonly property real mixerPercentWidth: 36
    readonly property int mixerPercentFont: 11
    readonly property color mixerHairline: Qt.rgba(1, 1, 1, 0.1)
    readonly property real mixerCard: 320
    readonly property real mixerCardHeight: 102
    // The playlists' panel: a card 260 by 132 on the page, its list 74 high in the peek, 6 under
    // its title; rows 26 high, 8 in at the sides, on a faint fill of white at 14 % once
    // picked, an 11-point glyph in white at 50 % 8 before the name at 13 medium; messages at 12
    // in white at 50 %, Try Again 8 under them; the list fades out over its last 18 %.
    readonly property real playlistsCard: 260
    readonly property real playlistsCardHeight: 132
    readonly property real playlistsPeekList: 74
    readonly property real playlistsGap: 6
    readonly property real playlistRow: 26
    readonly property real playlistRowInset: 8
    readonly property real playlistRowRadius: 7
    readonly property color playlistRowPicked: Qt.rgba(1, 1, 1, 0.14)
    readonly property int playlistGlyphFont: 11
    readonly property color playlistGlyph: Qt.rgba(1, 1, 1, 0.5)
    readonly property int playlistNameFont: 13
    readonly property int playlistMessageFont: 12
    readonly property color playlistMessage: Qt.rgba(1, 1, 1, 0.5)
    readonly property real playlistMessageGap: 8
    readonly property real playlistFade: 0.18
    readonly property real playlistSpinner: 12

    readonly property int lyricsFont: 20
    readonly property int lyricsStatusFont: 15
    readonly property color lyricsStatusText: Qt.rgba(1, 1, 1, 0.45)
    readonly property int lyricsNoticeFont: 12
    readonly property color lyricsNoticeText: Qt.rgba(1, 1, 1, 0.5)
    readonly property real lyricsNoticeWidth: 360
    readonly property real lyricsStackGap: 10
    readonly property real lyricsReload: 32
    readonly property int lyricsGlide: 350
}
