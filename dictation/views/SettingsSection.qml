// One section of a settings form in the grouped style: an optional header above, the rows in a
// rounded group, an optional footer below in the caption font.
import QtQuick
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: section

    property string header
    property string footer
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
        implicitHeight: group.implicitHeight + 2 * ThemeMetrics.spacingL
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.groupFill
        border.color: ThemeColours.groupEdge
        border.width: 1

        ColumnLayout {
            id: group

            anchors.fill: parent
            anchors.margins: ThemeMetrics.spacingL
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
