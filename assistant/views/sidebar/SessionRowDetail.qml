// A session row's detail line, under its title: where the search found the session (the excerpt
// after its symbol), or its summary or status, each at most two lines; nothing for a row without
// one.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Column {
    id: detail

    // An AssistantSessionSidebarRows detail kind.
    property int kind: AssistantSessionSidebarRows.None
    property string snippetSymbol
    property string snippetMarkup
    // The summary or status, as rich text built from the escaped words.
    property string markup

    visible: kind !== AssistantSessionSidebarRows.None

    Row {
        visible: detail.kind === AssistantSessionSidebarRows.Snippet
        width: parent.width
        spacing: ThemeMetrics.spacingXs

        SymbolIcon {
            symbol: detail.snippetSymbol
            size: ThemeType.fontCaption2
            color: ThemeColours.islandTextSecondary
            Accessible.ignored: true
        }
        Text {
            width: parent.width - ThemeType.fontCaption2 - parent.spacing
            text: detail.snippetMarkup
            // Rich text built from the escaped excerpt.
            textFormat: Text.RichText
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            maximumLineCount: 2
            color: ThemeColours.islandTextSecondary
            font.pixelSize: ThemeType.fontCaption
        }
    }
    Text {
        visible: detail.kind === AssistantSessionSidebarRows.Summary
                 || detail.kind === AssistantSessionSidebarRows.Status
        width: parent.width
        text: detail.markup
        // Rich text built from the escaped summary or status.
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: ThemeColours.withAlpha(ThemeColours.islandText,
                               detail.kind === AssistantSessionSidebarRows.Summary ? 0.5 : 0.4)
        font.pixelSize: AssistantSidebarLook.rowDetailFont
    }
}
