// The one line under the Wallpaper page's pictures: the name of the picture under the pointer, or
// what a click on a picture does; and Undo at its end while the last change can be put back.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: footer

    property IslandWallpaperPageModel page: null
    readonly property bool showsName: page !== null && page.footerShowsName

    implicitHeight: 20

    Text {
        anchors.left: parent.left
        anchors.right: undo.visible ? undo.left : parent.right
        anchors.rightMargin: IslandWallpaperLook.gap8
        anchors.verticalCenter: parent.verticalCenter
        text: footer.page ? footer.page.footerText : ""
        textFormat: Text.PlainText
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        elide: Text.ElideMiddle
        maximumLineCount: 1
        font.pixelSize: IslandWallpaperLook.font12
        font.weight: footer.showsName ? Font.DemiBold : Font.Medium
        color: ThemeColours.withAlpha(ThemeColours.islandText, footer.showsName ? 0.9 : 0.45)
    }
    IslandButton {
        id: undo

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: opacity > 0
        enabled: !!footer.page && footer.page.canUndo
        opacity: footer.page && footer.page.canUndo ? 1 : 0
        kind: IslandButtonStyle.Capsule
        Accessible.name: qsTr("Undo")
        onClicked: footer.page.undo()

        // It comes and goes on the footer's 0.2 s spring.
        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }

        contentItem: Rectangle {
            implicitWidth: undoRow.implicitWidth + 20
            implicitHeight: 20
            radius: IslandWallpaperLook.radius10
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

            Row {
                id: undoRow

                anchors.centerIn: parent
                spacing: IslandWallpaperLook.gap5

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "arrow.uturn.backward"
                    size: 10
                    weight: Font.Bold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Undo")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWallpaperLook.font12
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                }
            }
        }

        HoverToolTip {
            control: undo
            hovering: undo.hovered
            text: qsTr("Put Back the Previous Wallpaper")
        }
    }
}
