// A status badge of the monitor page: a symbol (or a dot without one) in the status colour, then
// the title; the tooltip shows while the pointer is over it.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: badge

    property string title
    property color colour
    property string symbol
    property string tooltip

    spacing: IslandMonitorLook.badgeGap
    Accessible.ignored: true

    SymbolIcon {
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.symbol !== ""
        symbol: badge.symbol
        color: badge.colour
        size: IslandMonitorLook.smallFont
        weight: Font.Bold
    }
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.symbol === ""
        width: 6
        height: 6
        radius: width / 2
        color: badge.colour
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: badge.title
        textFormat: Text.PlainText
        font.pixelSize: IslandMonitorLook.titleFont
        font.weight: Font.DemiBold
        color: IslandMonitorLook.badgeTitle
    }

    HoverHandler {
        id: hover
    }
    HoverToolTip {
        control: badge
        hovering: hover.hovered && badge.tooltip !== ""
        text: badge.tooltip
        delay: 500
    }
}
