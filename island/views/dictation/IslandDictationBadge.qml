// One line that says what kind of dictation runs, from an IslandDictationViewModel: the muted
// microphone in warning red, a reminder, a selection edit (its instruction in typographic
// quotes, cut at its end), or a plain dictation's clean-up mark, source language, arrow and
// language. In the tint at 0.9, medium weight at `fontSize`; it shrinks to 80% before it cuts.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: badge

    required property var dictation
    property real fontSize: IslandDictationTheme.peekBadgeFont
    // The width it may take; it shrinks down to 80% and then cuts its text.
    property real availableWidth: implicitWidth

    readonly property bool muted: dictation.badgeKind === IslandDictationViewModel.Muted
    readonly property color tone: muted ? ThemeColours.stopRed : ThemeColours.withAlpha(dictation.tint, 0.9)
    // The parts before the text, with their spacing, and everything at full size.
    readonly property real leadWidth: (symbol.visible ? symbol.width + row.spacing : 0)
                                      + (source.visible ? source.implicitWidth + row.spacing : 0)
                                      + (arrow.visible ? arrow.width + row.spacing : 0)
    readonly property real fullWidth: leadWidth + (label.visible ? label.implicitWidth : 0)
    readonly property real fit: fullWidth > 0
                                ? Math.max(IslandDictationTheme.badgeShrink,
                                           Math.min(1, availableWidth / fullWidth))
                                : 1

    implicitWidth: fullWidth
    implicitHeight: row.implicitHeight
    width: Math.min(implicitWidth, availableWidth)
    height: implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: IslandDictationTheme.badgeSpacing
        scale: badge.fit

        SymbolIcon {
            id: symbol

            anchors.verticalCenter: parent.verticalCenter
            visible: badge.dictation.badgeSymbol !== ""
            symbol: badge.dictation.badgeSymbol
            size: badge.fontSize
            weight: Font.Medium
            color: badge.tone
        }
        Text {
            id: source

            anchors.verticalCenter: parent.verticalCenter
            visible: badge.dictation.badgeSource !== ""
            text: badge.dictation.badgeSource
            textFormat: Text.PlainText
            font.pixelSize: badge.fontSize
            font.weight: Font.Medium
            color: IslandDictationTheme.badgeSource
        }
        SymbolIcon {
            id: arrow

            anchors.verticalCenter: parent.verticalCenter
            visible: badge.dictation.badgeSource !== ""
            symbol: "arrow.right"
            size: IslandDictationTheme.badgeArrow
            weight: Font.Bold
            color: IslandDictationTheme.badgeArrowTone
        }
        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            visible: badge.dictation.badgeText !== ""
            text: badge.dictation.badgeText
            textFormat: Text.PlainText
            font.pixelSize: badge.fontSize
            font.weight: Font.Medium
            color: badge.tone
            maximumLineCount: 1
            elide: Text.ElideRight
            // What is left at 80% once the other parts have theirs; beyond that the text is cut.
            width: Math.min(implicitWidth,
                            Math.max(0, badge.availableWidth / badge.fit - badge.leadWidth))
        }
    }
}
