// The stopwatch's badge in the island's compact strip, from an IslandStopwatchViewModel: the
// filled stopwatch and the time, in the stopwatch's tint (dimmed to 55 % unless it runs), at the
// strip's ends. One element for assistive tools, named "Stopwatch".
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    // An IslandStopwatchViewModel.
    required property var stopwatch
    readonly property color tint: ThemeColours.withAlpha(
        ThemeColours.stopwatchTint, stopwatch.standing === IslandStopwatchViewModel.Running ? 1 : 0.55)

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Stopwatch")
    Accessible.description: stopwatch.accessibilityValue

    IslandSymbol {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.islandStopwatchStripPadding
        anchors.verticalCenter: parent.verticalCenter
        symbol: "stopwatch.fill"
        size: strip.stopwatch.stripSymbolSize(strip.height)
        weight: Font.DemiBold
        color: strip.tint
        Accessible.ignored: true
    }

    Text {
        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.islandStopwatchStripPadding
        anchors.verticalCenter: parent.verticalCenter
        width: ThemeMetrics.islandStopwatchStripTimeWidth
        horizontalAlignment: Text.AlignRight
        text: strip.stopwatch.timeText
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.islandStopwatchStripTimeFont
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.round(ThemeType.islandStopwatchStripTimeFont * 0.55)
        maximumLineCount: 1
        color: strip.tint
        Accessible.ignored: true
    }
}
