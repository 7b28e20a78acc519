// One application of the top-apps card: its symbol, name (and how many copies were counted
// together), the ranked figure, over a bar of its share of the top row. One element for
// assistive tools: the name, with the figure as its value; the tooltip gives all its figures.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: line

    // {name, dimmed, instances, value, help, share, symbol} of the page model's appRows.
    required property var row

    height: 22
    Accessible.role: Accessible.StaticText
    Accessible.name: line.row.name
    Accessible.description: line.row.value

    Rectangle {
        width: parent.width * line.row.share
        height: parent.height
        radius: IslandMonitorLook.rowRadius
        color: IslandMonitorLook.rowShare
    }
    IslandMonitorHelp {
        text: line.row.help
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: IslandMonitorLook.smallGap
        anchors.rightMargin: IslandMonitorLook.smallGap
        spacing: IslandMonitorLook.legendGap

        Rectangle {
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            radius: IslandMonitorLook.iconRadius
            color: IslandMonitorLook.iconSquare

            SymbolIcon {
                anchors.centerIn: parent
                symbol: line.row.symbol
                color: IslandMonitorLook.label
                size: IslandMonitorLook.smallFont
                weight: Font.DemiBold
            }
        }
        Text {
            Layout.fillWidth: true
            text: line.row.name
            textFormat: Text.PlainText
            Accessible.ignored: true
            font.pixelSize: IslandMonitorLook.bodyFont
            font.weight: Font.Medium
            color: line.row.dimmed ? IslandMonitorLook.value : ThemeColours.islandText
            opacity: line.row.dimmed ? 0.75 : 1
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            visible: line.row.instances !== ""
            text: line.row.instances
            textFormat: Text.PlainText
            Accessible.ignored: true
            font.pixelSize: IslandMonitorLook.smallFont
            font.weight: Font.DemiBold
            color: IslandMonitorLook.faint
        }
        Text {
            text: line.row.value
            textFormat: Text.PlainText
            Accessible.ignored: true
            font.pixelSize: IslandMonitorLook.bodyFont
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
    }
}
