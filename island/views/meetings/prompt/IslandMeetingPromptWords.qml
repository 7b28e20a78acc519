// The meeting prompt's two lines, 2 points apart: the headline (14 semibold, white, one line cut
// at its end) over the detail (11, white at 60%, at most two lines, never squeezed).
import QtQuick
import Korvane.Island
import Korvane.Ui

Column {
    id: words

    required property IslandMeetingPromptModel prompt

    spacing: IslandMeetingsTheme.wordsGap

    Text {
        width: words.width
        text: words.prompt.headline
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        color: ThemeColours.islandText
        font.pixelSize: IslandMeetingsTheme.headlineFont
        font.weight: Font.DemiBold
    }

    Text {
        width: words.width
        text: words.prompt.detail
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        elide: Text.ElideRight
        maximumLineCount: 2
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
        font.pixelSize: IslandMeetingsTheme.detailFont
    }
}
