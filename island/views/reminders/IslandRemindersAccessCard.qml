// The Reminders page before the reminders may be read: the checklist on an accent circle, a title,
// a message and one button, centred on the page: connect (never asked) or show where access is
// given (refused or restricted). No background of its own.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    required property IslandRemindersWorkspaceModel workspace

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, card.width - 2 * IslandRemindersLook.accessPadding)
        spacing: IslandRemindersLook.accessSpacing

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: IslandRemindersLook.accessIconSize
            implicitHeight: IslandRemindersLook.accessIconSize
            radius: width / 2
            color: IslandRemindersLook.accent
            Accessible.ignored: true

            IslandSymbol {
                anchors.centerIn: parent
                symbol: "checklist"
                size: IslandRemindersLook.accessIconFont
                weight: Font.DemiBold
                color: ThemeColours.islandCapsuleContent
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            text: card.workspace.accessTitle
            textFormat: Text.PlainText
            color: ThemeColours.islandText
            font.pixelSize: IslandRemindersLook.accessTitleFont
            font.weight: Font.Bold
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: IslandRemindersLook.accessMessageWidth
            text: card.workspace.accessMessage
            textFormat: Text.PlainText
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
            font.pixelSize: IslandRemindersLook.accessMessageFont
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
        }
        IslandProminentCapsule {
            Layout.alignment: Qt.AlignHCenter
            title: card.workspace.accessButtonTitle
            symbol: card.workspace.accessButtonSymbol
            tint: IslandRemindersLook.accent
            onClicked: card.workspace.pressAccessButton()
        }
    }
}
