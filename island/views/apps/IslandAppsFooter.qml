// The line under the Apps page's grid: the hovered app's name and whether it runs or is missing,
// then the hint. Only the name gives way when the line is narrow.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: footer

    property IslandAppsPageModel apps

    implicitHeight: IslandAppsTheme.footer

    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        id: hint

        anchors.right: parent.right
        anchors.rightMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        text: footer.apps ? footer.apps.footerHint : ""
        textFormat: Text.PlainText
        color: IslandAppsTheme.hint
        font.pixelSize: ThemeType.fontSubheadline
        font.weight: Font.Medium
    }
    Row {
        anchors.left: parent.left
        anchors.leftMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        spacing: ThemeMetrics.spacingM

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, Math.max(0, hint.x - ThemeMetrics.spacingXl
                                                    - detail.implicitWidth - 2 * ThemeMetrics.spacingM))
            text: footer.apps ? footer.apps.footerName : ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: IslandAppsTheme.name
            font.pixelSize: ThemeType.fontCallout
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
            color: IslandAppsTheme.detail
            font.pixelSize: ThemeType.fontSubheadline
            font.weight: Font.Medium
        }
    }
}
