// The Wallpaper page's top row, 26 points high: the collection picker (scrolling sideways when it
// does not fit), the add button, a gap, the placement button, Shuffle and the desktop's wallpaper
// settings. `anchorRect` is the placement button's frame in the toolbar, for the menu below it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: toolbar

    property IslandWallpaperPageModel page: null
    readonly property rect anchorRect: Qt.rect(trailing.x + placementButton.x,
                                               trailing.y + placementButton.y,
                                               placementButton.width, placementButton.height)

    implicitHeight: 26

    Flickable {
        id: pickerArea

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(picker.width, Math.max(0, trailing.x - add.width - 16))
        height: picker.height
        contentWidth: picker.width
        contentHeight: picker.height
        flickableDirection: Flickable.HorizontalFlick
        interactive: contentWidth > width
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        IslandWallpaperCollectionPicker {
            id: picker

            page: toolbar.page
        }
    }
    IslandWallpaperCircleButton {
        id: add

        anchors.left: pickerArea.right
        anchors.leftMargin: IslandWallpaperLook.gap8
        anchors.verticalCenter: parent.verticalCenter
        symbol: "plus"
        help: qsTr("Add Pictures or Folders…")
        onClicked: toolbar.page.add()
    }
    Row {
        id: trailing

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandWallpaperLook.gap8

        IslandButton {
            id: placementButton

            kind: IslandButtonStyle.Capsule
            Accessible.name: qsTr("How the Picture Fits")
            Accessible.description: toolbar.page ? toolbar.page.placementTitle : ""
            onClicked: toolbar.page.toggleMenu()

            contentItem: Rectangle {
                implicitWidth: placementRow.implicitWidth + 20
                implicitHeight: 26
                radius: IslandWallpaperLook.radius13
                color: ThemeColours.withAlpha(ThemeColours.islandText,
                                              toolbar.page && toolbar.page.menuOpen ? 0.18 : 0.1)

                Row {
                    id: placementRow

                    anchors.centerIn: parent
                    spacing: IslandWallpaperLook.gap6

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: toolbar.page ? toolbar.page.placementSymbol : ""
                        size: 10
                        weight: Font.Bold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: toolbar.page ? toolbar.page.placementTitle : ""
                        textFormat: Text.PlainText
                        font.pixelSize: IslandWallpaperLook.font12
                        font.weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                    }
                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "chevron.down"
                        size: 8
                        weight: Font.Bold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    }
                }
            }

            HoverToolTip {
                control: placementButton
                hovering: placementButton.hovered
                text: qsTr("How the Picture Fits")
            }
        }
        IslandWallpaperCircleButton {
            symbol: "shuffle"
            help: qsTr("Shuffle")
            enabled: toolbar.page !== null && toolbar.page.canShuffle
            onClicked: toolbar.page.shuffle()
        }
        IslandWallpaperCircleButton {
            symbol: "arrow.up.forward.app"
            help: qsTr("More Wallpapers in Settings…")
            visible: toolbar.page !== null && toolbar.page.hasSystemSettings
            onClicked: toolbar.page.openSystemSettings()
        }
    }
}
