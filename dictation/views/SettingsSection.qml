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

    spacing: Theme.spacingS

    Text {
        Layout.leftMargin: Theme.spacingM
        visible: section.header !== ""
        text: section.header
        textFormat: Text.PlainText
        font.pixelSize: Theme.fontBody
        font.weight: Font.DemiBold
        color: Theme.textPrimary
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: group.implicitHeight + 2 * Theme.spacingL
        radius: Theme.radiusMedium
        color: Theme.groupFill
        border.color: Theme.groupEdge
        border.width: 1

        ColumnLayout {
            id: group

            anchors.fill: parent
            anchors.margins: Theme.spacingL
            spacing: Theme.spacingM
        }
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.spacingM
        Layout.rightMargin: Theme.spacingM
        visible: section.footer !== ""
        text: section.footer
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.fontCaption
        color: Theme.textSecondary
    }
}
