// One figure of the computer's battery card: the value (a dash when not known) with the total it
// is out of, smaller, and the caption under it, on a faint rounded tile. Read out as the caption
// and the value.
import QtQuick
import Korvane.Island

Rectangle {
    id: stat

    property string value
    property string total
    property string label

    implicitHeight: column.implicitHeight + 2 * IslandBatteryLook.statPaddingY
    radius: IslandBatteryLook.statRadius
    color: IslandBatteryLook.statFill
    Accessible.role: Accessible.StaticText
    Accessible.name: label
    Accessible.description: value

    Column {
        id: column

        anchors.fill: parent
        anchors.leftMargin: IslandBatteryLook.statPaddingX
        anchors.rightMargin: IslandBatteryLook.statPaddingX
        anchors.topMargin: IslandBatteryLook.statPaddingY
        anchors.bottomMargin: IslandBatteryLook.statPaddingY
        spacing: IslandBatteryLook.statGap

        Row {
            width: parent.width
            spacing: IslandBatteryLook.statTotalGap

            Text {
                id: figure

                text: stat.value
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.statValueFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.white
                maximumLineCount: 1
                Accessible.ignored: true
            }
            Text {
                anchors.baseline: figure.baseline
                visible: stat.total !== ""
                text: "/" + stat.total
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.statTotalFont
                font.weight: Font.Medium
                color: IslandBatteryLook.statTotal
                maximumLineCount: 1
                Accessible.ignored: true
            }
        }
        Text {
            width: parent.width
            text: stat.label
            textFormat: Text.PlainText
            font.pixelSize: IslandBatteryLook.statLabelFont
            font.weight: Font.Medium
            color: IslandBatteryLook.secondary
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }
}
