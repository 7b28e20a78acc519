// One application of the top-apps card: its icon (the application's own, or a symbol on a faint
// square without one), name (and how many copies were counted together), the ranked figure, over
// a bar of its share of the top row. One element for assistive tools: the name, with the figure
// as its value; the tooltip gives all its figures.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: line

    // {name, dimmed, instances, value, help, share, symbol, icon} of the page model's rows.
    required property var row

    height: IslandMonitorLook.appRow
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

        Image {
            Layout.preferredWidth: IslandMonitorLook.appIcon
            Layout.preferredHeight: IslandMonitorLook.appIcon
            visible: line.row.icon !== ""
            source: line.row.icon
            sourceSize.width: IslandMonitorLook.appIcon * 2
            sourceSize.height: IslandMonitorLook.appIcon * 2
            smooth: true
            mipmap: true
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }
        Rectangle {
            Layout.preferredWidth: IslandMonitorLook.appIcon
            Layout.preferredHeight: IslandMonitorLook.appIcon
            visible: line.row.icon === ""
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
        // figure needs its room); the figure stands at least 6 after them, at the row's end.
        // Laid out by hand: the pair is as wide as the name and the count at their full widths,
        // and the count stands after the name as cut. A row, whose width follows the name's as
        // cut to the room the row is given, placed the count over the icon and the name.
        Item {
            id: pair

            readonly property real countRoom: count.visible
                                              ? count.implicitWidth + IslandMonitorLook.countGap : 0

            Layout.fillWidth: true
            // Rounded up: the layout gives whole pixels, and a fraction short cut the name.
            Layout.maximumWidth: Math.ceil(implicitWidth)
            Layout.leftMargin: IslandMonitorLook.legendGap
            implicitWidth: name.implicitWidth + countRoom
            implicitHeight: name.implicitHeight

            Text {
                id: name

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Math.max(0, pair.width - pair.countRoom))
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
                x: name.width + IslandMonitorLook.countGap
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
