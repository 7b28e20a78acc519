// The line under the Apps page's grid: the hovered app's name and whether it runs or is missing,
// then the hint. Only the name gives way when the line is narrow.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: footer

    property IslandAppsPageModel apps

    implicitHeight: Theme.islandAppsFooter

    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        id: hint

        anchors.right: parent.right
        anchors.rightMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: footer.apps ? footer.apps.footerHint : ""
        textFormat: Text.PlainText
        color: Theme.islandAppsHint
        font.pixelSize: Theme.fontSubheadline
        font.weight: Font.Medium
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: Theme.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacingM

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, hint.x - Theme.spacingXl
                                                    - detail.implicitWidth - 2 * Theme.spacingM))
            text: footer.apps ? footer.apps.footerName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.islandAppsName
            font.pixelSize: Theme.fontCallout
            font.weight: Font.DemiBold
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            id: detail

            anchors.verticalCenter: parent.verticalCenter
            visible: footer.apps !== null && footer.apps.footerName !== ""
            text: footer.apps ? footer.apps.footerDetail : ""
            textFormat: Text.PlainText
            color: Theme.islandAppsDetail
            font.pixelSize: Theme.fontSubheadline
            font.weight: Font.Medium
        }
    }
}
