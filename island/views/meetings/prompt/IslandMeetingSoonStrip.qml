// The meeting-soon strip: the meeting's symbol in meeting blue at the leading side and, while a
// meeting is announced, the minutes left (or, in the last minute, a blinking dot) in a 30-point
// frame at the trailing side, 10 points in. Assistive tools read it as one element named by the
// meeting's title. `soon` is the meeting-soon model.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    required property IslandMeetingSoonModel soon

    Accessible.role: Accessible.StaticText
    Accessible.name: soon.title

    SymbolIcon {
        x: IslandMeetingsTheme.soonInset
        anchors.verticalCenter: parent.verticalCenter
        symbol: strip.soon.symbol
        size: Math.max(1, Math.min(strip.height - 15, IslandMeetingsTheme.soonStripSymbol))
        weight: Font.DemiBold
        color: ThemeColours.islandMeetingBlue
        Accessible.ignored: true
    }

    Item {
        x: strip.width - IslandMeetingsTheme.soonInset - width
        width: IslandMeetingsTheme.soonCountdownFrame
        height: strip.height
        visible: strip.soon.hasEvent

        Text {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            horizontalAlignment: Text.AlignRight
            visible: !strip.soon.showsDot
            text: strip.soon.countdown
            textFormat: Text.PlainText
            font.pixelSize: IslandMeetingsTheme.soonCountdownFont
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: IslandMeetingsTheme.soonCountdownFont * 0.6
            color: ThemeColours.islandMeetingBlue
            Accessible.ignored: true
        }

        Rectangle {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: strip.soon.showsDot
            width: IslandMeetingsTheme.soonDot
            height: width
            radius: width / 2
            color: ThemeColours.islandMeetingBlue
            opacity: strip.soon.dotOpacity
        }
    }
}
