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
        spacing: 0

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
        // The name and its count, 4 apart, keep to their widths (the name is cut when the
        // figure needs its room); the figure stands at least 6 after them, at the row's end. The
        // widths asked for come from the texts themselves, never from what the row was given:
        // laid out narrow as the island grows open, the row would otherwise stay that narrow.
        Row {
            id: nameAndCount

            readonly property real countWidth: count.visible ? count.implicitWidth + spacing : 0

            Layout.fillWidth: true
            Layout.preferredWidth: name.implicitWidth + countWidth
            Layout.maximumWidth: name.implicitWidth + countWidth
            Layout.leftMargin: IslandMonitorLook.legendGap
            spacing: IslandMonitorLook.countGap

            Text {
                id: name

                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, Math.min(implicitWidth, nameAndCount.width
                                            - nameAndCount.countWidth))
                text: line.row.name
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.bodyFont
                font.weight: Font.Medium
                color: line.row.dimmed ? IslandMonitorLook.systemName : IslandMonitorLook.appName
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                id: count

                anchors.verticalCenter: parent.verticalCenter
                visible: line.row.instances !== ""
                text: line.row.instances
                textFormat: Text.PlainText
                Accessible.ignored: true
                font.pixelSize: IslandMonitorLook.smallFont
                font.weight: Font.DemiBold
                color: IslandMonitorLook.faint
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: IslandMonitorLook.valueGap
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
