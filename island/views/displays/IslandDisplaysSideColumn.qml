// The Displays page's side column: what acts on every display at once. This desktop has no night
// light or colour adaptation to read, so the column holds the sleep row and, at its bottom, the
// link to the desktop's display settings.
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
        anchors.margins: Theme.spacingM
        spacing: Theme.spacingXxs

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
        anchors.margins: Theme.spacingM
        kind: IslandButtonStyle.Text
        Accessible.name: label.text
        ToolTip.visible: hovered
        ToolTip.text: qsTr("Arrange the displays and change their resolution in Settings.")
        onClicked: column.page.openDisplaySettings()

        contentItem: Item {
            implicitWidth: label.implicitWidth + 2 * Theme.spacingS
            implicitHeight: Theme.islandDisplaySettingsLink

            Text {
                id: label

                anchors.centerIn: parent
                width: Math.min(implicitWidth, column.width - 2 * Theme.spacingM)
                text: qsTr("Display Settings…")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.floor(Theme.islandDisplaySettingsFont * 0.85)
                color: settingsLink.hovered ? Theme.withAlpha(Theme.islandText, 0.9)
                                            : Theme.withAlpha(Theme.islandText, 0.55)
                font.pixelSize: Theme.islandDisplaySettingsFont
                font.weight: Font.Medium
            }
        }
    }
}
