// One section of a settings form in the grouped style: an optional header above, the rows in a
// rounded group, an optional footer below in the caption font. A section whose rows are cards of
// their own (the statistics' tiles) sets `framed` false: the rows then stand without the group.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: section

    property string header
    property string footer
    property bool framed: true
    default property alias rows: group.data

    spacing: ThemeMetrics.spacingS

    Text {
        Layout.leftMargin: ThemeMetrics.spacingM
        visible: section.header !== ""
        text: section.header
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontBody
        font.weight: Font.DemiBold
        color: ThemeColours.textPrimary
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: group.implicitHeight + 2 * group.anchors.margins
        radius: ThemeMetrics.radiusMedium
        color: section.framed ? ThemeColours.groupFill : "transparent"
        border.color: ThemeColours.groupEdge
        border.width: section.framed ? ThemeMetrics.spacingHairline : 0

        ColumnLayout {
            id: group

            anchors.fill: parent
            anchors.margins: section.framed ? ThemeMetrics.spacingL : 0
            spacing: ThemeMetrics.spacingM
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: ThemeMetrics.spacingM
        Layout.rightMargin: ThemeMetrics.spacingM
        visible: section.footer !== ""
        text: section.footer
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
