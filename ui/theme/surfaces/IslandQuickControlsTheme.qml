// IslandQuickControlsTheme: the look of the island's Quick Controls page, its tiles, chips, key
// caps, setting buttons, Ask button and chooser lists, which no other surface uses (ui/theme/).
pragma Singleton

import QtQuick

QtObject {
    // The tile screen: 8 between its rows; the group columns 10 apart, 146 high, padded 10, their
    // heading 14 high and 4 in, the tiles 6 apart; the setting row and the Ask button 30 high.
    readonly property real screenGap: 8
    readonly property real groupGap: 10
    readonly property real groupHeight: 146
    readonly property real groupPadding: 10
    readonly property real headingHeight: 14
    readonly property real headingInset: 4
    readonly property real tileGap: 6
    readonly property real rowHeight: 30
    readonly property real settingGap: 8
    // A tile: 104 high, corners 12; its stack 6 apart, 10 from the top, 6 from the sides; the
    // icon 30 square with corners 9 and a 1.5 outline, its symbol at 14; the title at 11.5 in a
    // frame 28 high, shrinking to 85%; the foot row 4 apart, 6 in and 8 up; "Auto" at 10; the
    // badge 7 in, the lock at 8 and the triangle at 9.
    readonly property real tileHeight: 104
    readonly property real tileRadius: 12
    readonly property real tileStackGap: 6
    readonly property real tileTop: 10
    readonly property real tileSide: 6
    readonly property real iconSize: 30
    readonly property real iconRadius: 9
    readonly property real iconOutline: 1.5
    readonly property real iconSymbol: 14
    readonly property real tileTitleFont: 11.5
    readonly property real tileTitleHeight: 28
    readonly property real tileTitleShrink: 0.85
    readonly property real footGap: 4
    readonly property real footSide: 6
    readonly property real footBottom: 8
    // A tile whose key caps stand under its chip: its stack 6 from the top, the foot's two rows
    // 2 apart and 5 up.
    readonly property real tileTopStacked: 6
    readonly property real footStackGap: 2
    readonly property real footBottomStacked: 5
    readonly property real autoFont: 10
    readonly property real badgeInset: 7
    readonly property real lockSymbol: 8
    readonly property real warningSymbol: 9
    readonly property real litFill: 0.2
    readonly property color restingFill: Qt.rgba(1, 1, 1, 0.05)
    readonly property color dimText: Qt.rgba(1, 1, 1, 0.5)
    readonly property color outline: Qt.rgba(1, 1, 1, 0.28)
    readonly property color dashedOutline: Qt.rgba(1, 1, 1, 0.2)
    readonly property color autoText: Qt.rgba(1, 1, 1, 0.4)
    readonly property color lockColour: Qt.rgba(1, 1, 1, 0.3)
    readonly property color warningColour: "#ff9f0a"
    // A chip: 19 high, corners 6; tinted at 42% while its control is lit, else white at 10%; its
    // arrow at 7 in white at 45%; its text at 10.5 shrinking to 80%, the chevron at 6.5 at 60%; the
    // padding 6 at the ends (5 before a single chip's chevron end) and 3 between segments; a text
    // without a picker at 55%.
    readonly property real chipHeight: 19
    readonly property real chipRadius: 6
    readonly property real chipTint: 0.42
    readonly property color chipRest: Qt.rgba(1, 1, 1, 0.1)
    readonly property real chipArrow: 7
    readonly property color chipArrowColour: Qt.rgba(1, 1, 1, 0.45)
    readonly property real chipFont: 10.5
    readonly property real chipShrink: 0.8
    readonly property real chipChevron: 6.5
    readonly property real chipEnd: 6
    readonly property real chipSingleEnd: 5
    readonly property real chipInner: 3
    readonly property real chipTextGap: 2
    readonly property color chipStill: Qt.rgba(1, 1, 1, 0.55)
    // A setting button and the Ask button: corners 10, white at 7% (the Ask button with a 1-wide
    // border at 8%), padded 10 (the Ask button 6 at its end); the symbol at 11 at 45% in 12 (the
    // Ask symbol at 12 in 14, in the assistant's blue), 5 (7) before the title at 11.5 (12) at 55%;
    // the value at 11.5; the chevron at 8 at 40%, 5 after the value.
    readonly property real buttonRadius: 10
    readonly property color buttonFill: Qt.rgba(1, 1, 1, 0.07)
    readonly property color askBorder: Qt.rgba(1, 1, 1, 0.08)
    readonly property real buttonPadding: 10
    readonly property real askEnd: 6
    readonly property real buttonSymbol: 11
    readonly property real buttonSymbolWidth: 12
    readonly property color buttonSymbolColour: Qt.rgba(1, 1, 1, 0.45)
    readonly property real buttonSymbolGap: 5
    readonly property real buttonTitleFont: 11.5
    readonly property color buttonTitle: Qt.rgba(1, 1, 1, 0.55)
    readonly property real buttonMinimumGap: 8
    readonly property real buttonChevron: 8
    readonly property color buttonChevronColour: Qt.rgba(1, 1, 1, 0.4)
    readonly property real askSymbol: 12
    readonly property real askSymbolWidth: 14
    readonly property real askSymbolGap: 7
    readonly property real askFont: 12
    readonly property color askAccent: Qt.rgba(0.30, 0.82, 0.96, 1)
    // A chooser: 8 between header and grid; the header 26 high, 8 apart, the back button 26, the
    // symbol at 11 in 22 with corners 7, the title at 14, the sub-line at 11.5 at 45%; entries 3
    // apart, 28 high, corners 8, tinted at 45% when chosen or white at 6%; the title at 12
    // shrinking to 72% (88% unless chosen), the detail at 9.5 shrinking to 80% (75% chosen, else
    // 45%); padded 9, 2 before a pin; the pin 22 wide at 9 (85% pinned, 25% not); a scrolling
    // grid 183 high. An entry's two lines stand 1.2 times their font size apart: the system font's
    // own line boxes (1.36 times its size, more with the scripts of some native names) would
    // stack the title and the native name taller than the entry.
    readonly property real listGap: 8
    readonly property real headerHeight: 26
    readonly property real headerGap: 8
    readonly property real backSize: 26
    readonly property real backSymbol: 12
    readonly property real headerSymbol: 11
    readonly property real headerSymbolBox: 22
    readonly property real headerSymbolRadius: 7
    readonly property real headerTitleFont: 14
    readonly property real headerDetailFont: 11.5
    readonly property color headerDetail: Qt.rgba(1, 1, 1, 0.45)
    readonly property real entryGap: 3
    readonly property real entryHeight: 28
    readonly property real entryRadius: 8
    readonly property real entryChosen: 0.45
    readonly property color entryRest: Qt.rgba(1, 1, 1, 0.06)
    readonly property real entryTitleFont: 12
    readonly property real entryTitleShrink: 0.72
    readonly property color entryTitle: Qt.rgba(1, 1, 1, 0.88)
    readonly property real entryDetailFont: 9.5
    readonly property real entryDetailShrink: 0.8
    readonly property real entryLineSpacing: 1.2
    readonly property color entryDetailChosen: Qt.rgba(1, 1, 1, 0.75)
    readonly property color entryDetail: Qt.rgba(1, 1, 1, 0.45)
    readonly property real entryPadding: 9
    readonly property real entryPinGap: 2
    readonly property real pinWidth: 22
    readonly property real pinSymbol: 9
    readonly property color pinOn: Qt.rgba(1, 1, 1, 0.85)
    readonly property color pinOff: Qt.rgba(1, 1, 1, 0.25)
    readonly property real gridHeight: 183
}
