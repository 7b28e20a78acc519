// The row under a matching saved session that shows where the search term was found: the
// source's symbol and the excerpt with the term marked, in at most `lineLimit` lines. Assistive
// technology reads it as one element: "Found in the transcript: " and the excerpt. It has no
// actions; a click belongs to the session's row.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    required property AssistantSearchSnippetViewModel viewModel
    // The surface's secondary and tertiary foregrounds: the excerpt's colour and the symbol's.
    property color textColor: ThemeColours.textSecondary
    property color symbolColor: ThemeColours.textTertiary
    // The symbol's side: a 9-point glyph beside the caption text.
    readonly property real symbolSize: 9

    implicitWidth: symbol.width + ThemeMetrics.spacingXs + excerpt.implicitWidth
    implicitHeight: excerptFrame.height

    Accessible.role: Accessible.StaticText
    Accessible.name: viewModel.accessibleLabel

    SymbolIcon {
        id: symbol

        // Standing on the excerpt's first baseline, as a glyph of the text would.
        y: Math.max(0, excerpt.baselineOffset - row.symbolSize)
        symbol: row.viewModel.symbol
        size: row.symbolSize
        color: row.symbolColor
        Accessible.ignored: true
    }

    // Rich text takes no line limit of its own: the frame shows its first `lineLimit` lines.
    Item {
        id: excerptFrame

        x: symbol.width + ThemeMetrics.spacingXs
        width: Math.max(0, row.width - x)
        height: Math.min(excerpt.implicitHeight, row.viewModel.lineLimit * lineProbe.implicitHeight)
        clip: true

        Text {
            id: excerpt

            width: parent.width
            text: row.viewModel.markedText
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignLeft
            color: row.textColor
            font.pixelSize: ThemeType.fontCaption
            Accessible.ignored: true
        }
    }

    // One line in the excerpt's font, laid out the same way: the height of a line.
    Text {
        id: lineProbe

        visible: false
        text: "\u00A0"
        textFormat: Text.RichText
        font: excerpt.font
    }
}
