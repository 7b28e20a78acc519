// ThemeType: the font sizes of the text styles and the faces. Part of the program's look
// (ui/theme/): a view takes its colours, font sizes, spacing, radii and motion from these
// objects and the look object of its surface, never numbers of its own.
pragma Singleton

import QtQuick

QtObject {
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
    // A key cap's label (KeycapView): 13, and 11 in the island's tight rows, never smaller, so
    // that a key's name reads whole wherever it stands.
    readonly property int keycapFont: 13
    readonly property int keycapSmallFont: 11
    readonly property string monospaceFamily: "JetBrains Mono"

    readonly property int islandMusicTitleFont: 14

    // The recording card, peek and strip: the running clock (30) and the titles (14) of the card,
    // the strip's dot (corners of 4.5), the peek's box (corners of 12, a grey of 0.2), the status
    // badge (corners of 6), the discard capsule (corners of 20) and the clock's symbols 3 apart.
    readonly property int islandRecordingClockFont: 30
    readonly property int islandRecordingTitleFont: 14

    // The stopwatch's tint; its button's symbol (13) and time (12), its side padding (9) while it
    // shows the time; its strip's time (11) in a box 28 wide, and the strip's side padding (10).
    readonly property int islandStopwatchSymbolFont: 13
    readonly property int islandStopwatchTimeFont: 12
    readonly property int islandStopwatchStripTimeFont: 11

    readonly property real islandChipFont: 11.5
    readonly property real islandFieldFont: 12

    // The assistant panel's header and cards: menu rows (12.5-point titles, 11-point key hints,
    // 28 high, corner 7), the setup card's note (10.5) and the gap in its chip (5).
    readonly property real assistantMenuFont: 12.5
    readonly property real assistantKeyHintFont: 11

    readonly property real assistantNoteFont: 10.5

    // The island's chat page: its title (14), the engine's name (11.5), a question's bubble
    // (13.5), an answer's meta line (10.5), the footer's status (11), warning (11.5) and key caps
    // (10), the answering line (12.5), the placeholder and the history's rows (13, details 11.5,
    // times 11); the footer's and history's gaps (14, 7) and an answer row's (5); a key cap's
    // corner (4); the scroll animation (300 ms) and the page's spring (0.18 s).
    readonly property real chatTitleFont: 14

    readonly property real meetingNotesSmallestEditorFont: 11
}
