// A warning line of the island: the orange warning triangle (hidden from assistive tools) and the
// message, shown as given, in white at 60%, wrapping to at most two lines and always as tall as
// those lines.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: warning

    property string message

    implicitWidth: triangle.width + IslandControlsTheme.warningGap + words.implicitWidth
    implicitHeight: Math.max(triangle.height, words.height)

    SymbolIcon {
        id: triangle

        // Level with the first line of the message.
        y: words.y + words.topPadding + (words.lineHeightPx - height) / 2
        symbol: "exclamationmark.triangle.fill"
        size: IslandControlsTheme.warningSymbol
        color: ThemeColours.islandOrange
        Accessible.ignored: true
    }

    Text {
        id: words

        // The height of one line of the message, for levelling the triangle with it.
        readonly property real lineHeightPx: fontInfo.pixelSize * 1.2

        x: triangle.width + IslandControlsTheme.warningGap
        width: Math.max(0, warning.width - x)
        text: warning.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: IslandControlsTheme.warningFont
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
    }
}
