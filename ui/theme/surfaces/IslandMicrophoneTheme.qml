// IslandMicrophoneTheme: the look of the island's microphone button, page and peek, which no other
// surface uses (ui/theme/). The muted red is ThemeColours.microphoneMutedRed.
pragma Singleton

import QtQuick

QtObject {
    // The tool button: a disc 28 across, its symbol at 13, white at 88% at rest.
    readonly property real button: 28
    readonly property real buttonSymbol: 13
    readonly property color buttonRest: Qt.rgba(1, 1, 1, 0.88)
    // The page: its three columns 10 apart, 150 high. The mute column 196 wide, padded 12, its
    // stack 10 apart; the button 58 across with its symbol at 24, white at 14% at rest; the
    // caption 2 apart, its title at 13 and line at 11 at 50%.
    readonly property real columnGap: 10
    readonly property real pageHeight: 150
    readonly property real muteColumn: 196
    readonly property real columnPadding: 12
    readonly property real muteStackGap: 10
    readonly property real muteButton: 58
    readonly property real muteSymbol: 24
    readonly property color muteRest: Qt.rgba(1, 1, 1, 0.14)
    readonly property real captionGap: 2
    readonly property real captionTitleFont: 13
    readonly property real captionFont: 11
    readonly property color captionText: Qt.rgba(1, 1, 1, 0.5)
    // "Dictate With": 6 below the heading, rows 2 apart, 26 high, corners 7, padded 8, 8 between
    // the mark (11, in 14) and the name (12.5); a chosen row on white at 12%, its mark white, the
    // others' at 40% and their names at 80%.
    readonly property real listGap: 6
    readonly property real rowGap: 2
    readonly property real rowHeight: 26
    readonly property real rowRadius: 7
    readonly property real rowPadding: 8
    readonly property real rowMarkGap: 8
    readonly property real rowMark: 11
    readonly property real rowMarkWidth: 14
    readonly property real rowFont: 12.5
    readonly property color rowChosenFill: Qt.rgba(1, 1, 1, 0.12)
    readonly property color rowMarkRest: Qt.rgba(1, 1, 1, 0.4)
    readonly property color rowNameRest: Qt.rgba(1, 1, 1, 0.8)
    // "Listening Now": 214 wide, 8 below the heading, each application's icon 20 across and 8 from
    // its name (12.5), a dot 6 across: orange while heard, white at 30% while muted; the empty line
    // at 12 at 45%.
    readonly property real listeningColumn: 214
    readonly property real listeningGap: 8
    readonly property real appIcon: 20
    readonly property real appGap: 8
    readonly property real appFont: 12.5
    readonly property real dot: 6
    readonly property color dotHeard: "#ff9f0a"
    readonly property color dotMuted: Qt.rgba(1, 1, 1, 0.3)
    readonly property real emptyFont: 12
    readonly property color emptyText: Qt.rgba(1, 1, 1, 0.45)
    // The peek: 16 in from each side; its card 56 high, 10 between its parts, a disc 34 across
    // with its symbol at 14; the title at 14, 2 above the line at 11 at 55%; at least 8 before
    // Unmute.
    readonly property real peekInset: 16
    readonly property real peekRow: 56
    readonly property real peekGap: 10
    readonly property real peekDisc: 34
    readonly property real peekSymbol: 14
    readonly property real peekTitleFont: 14
    readonly property real peekTitleGap: 2
    readonly property real peekLineFont: 11
    readonly property color peekLine: Qt.rgba(1, 1, 1, 0.55)
    readonly property real peekMinimumGap: 8
}
