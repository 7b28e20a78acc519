// The Displays page's side column: what acts on every display at once: Night Shift where the
// desktop has a night light (the desktop's own, else the program's warm colours), with what ends
// it as its caption; the sleep row; and at its bottom the link to the desktop's display settings
// where it has a settings application. No display here can tell the room's light, so there is no
// colour adaptation to it.
// The content item it gives its button carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandCard {
    id: column

    // The page's model, which the rows act through.
    property IslandDisplaysPageModel page

    Column {
        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingM
        spacing: ThemeMetrics.spacingXxs

        IslandDisplayOptionRow {
            width: parent.width
            visible: column.page !== null && column.page.nightShiftShown
            symbol: "sun.horizon.fill"
            title: qsTr("Night Shift")
            caption: column.page !== null ? column.page.nightShiftCaption : ""
            isOn: column.page !== null && column.page.nightShiftOn
            onClicked: column.page.toggleNightShift()
        }
        IslandDisplayOptionRow {
            width: parent.width
            symbol: "powersleep"
            title: qsTr("Sleep Displays")
            help: qsTr("Every display goes to sleep. Move the pointer or press a key to wake them.")
            onClicked: column.page.sleepDisplays()
        }
    }

    IslandButton {
        id: settingsLink

        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: ThemeMetrics.spacingM
        // Only where the desktop has display settings to open.
        visible: column.page !== null && column.page.hasDisplaySettings
        kind: IslandButtonStyle.Text
        Accessible.name: label.text
        onClicked: column.page.openDisplaySettings()

        contentItem: Item {
            implicitWidth: label.implicitWidth + 2 * ThemeMetrics.spacingS
            implicitHeight: IslandDisplaysTheme.settingsLink

            Text {
                id: label

                anchors.centerIn: parent
                width: Math.min(implicitWidth, column.width - 2 * ThemeMetrics.spacingM)
                text: qsTr("Display Settings…")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(IslandDisplaysTheme.settingsFont * 0.85)
                color: settingsTint.color
                font.pixelSize: IslandDisplaysTheme.settingsFont

                IslandHoverColor {
                    id: settingsTint

                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                    hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                }
                font.weight: Font.Medium
            }
        }

        HoverToolTip {
            control: settingsLink
            hovering: settingsLink.hovered
            text: qsTr("Arrange the displays and change their resolution in Settings.")
        }
    }
}
