// What the Wallpaper page's picture area says in place of pictures, on a card: a folder's note
// (gone, unreadable or empty) with the one button that helps, where this desktop has a place for
// it, or the plain message that there are no pictures.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandCard {
    id: card

    property IslandWallpaperPageModel page: null
    readonly property bool isNote: page !== null && page.area === "note"

    // The page gives the card its frame; its text is centred in it.
    implicitWidth: 0
    implicitHeight: 0

    Column {
        anchors.centerIn: parent
        width: Math.min(440, parent.width - 24)
        spacing: IslandWallpaperLook.gap10

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: card.page ? (card.isNote ? card.page.noteText : card.page.message) : ""
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandWallpaperLook.font13
            font.weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, card.isNote ? 0.75 : 0.6)
        }
        IslandButton {
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.isNote && card.page.noteButton !== ""
            kind: IslandButtonStyle.Capsule
            Accessible.name: card.page ? card.page.noteButton : ""
            onClicked: card.page.noteAction()

            contentItem: Rectangle {
                implicitWidth: noteLabel.implicitWidth + 24
                implicitHeight: 26
                radius: IslandWallpaperLook.radius13
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.14)

                Text {
                    id: noteLabel

                    anchors.centerIn: parent
                    text: card.page ? card.page.noteButton : ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWallpaperLook.font12
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
            }
        }
    }
}
