// The placement menu over the Wallpaper page: while open, a clear backdrop over the page that
// closes it on a click, and a panel of the four placements 4 points below the placement button
// (`anchorRect`), its right edge on the button's, the one in force ticked. It fades in on the
// button's 0.18 s spring as it opens and goes at once as it closes. Where it opens is the view
// model's.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: menu

    property IslandWallpaperPageModel page: null
    property rect anchorRect
    readonly property point origin: page ? page.menuOrigin(anchorRect.x + anchorRect.width,
                                                           anchorRect.y + anchorRect.height, width)
                                         : Qt.point(0, 0)

    readonly property bool open: page !== null && page.menuOpen

    visible: opacity > 0
    enabled: open
    opacity: 0
    onOpenChanged: {
        opening.stop()
        if (open)
            opening.start()
        else
            opacity = 0
    }
    Component.onCompleted: if (open) opacity = 1

    NumberAnimation {
        id: opening

        target: menu
        property: "opacity"
        from: 0
        to: 1
        duration: ThemeMotion.spring018.duration
        easing: ThemeMotion.spring018.easing
    }

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: menu.page.closeMenu()
    }
    IslandPopoutShadow {
        shape: panel
    }
    Rectangle {
        id: panel

        objectName: "menuPanel"
        x: menu.origin.x
        y: menu.origin.y
        width: 280
        height: 128
        radius: IslandWallpaperLook.radius12
        color: IslandWallpaperLook.menuPanel
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)

        Column {
            anchors.fill: parent
            anchors.margins: IslandWallpaperLook.gap5
            spacing: IslandWallpaperLook.gap2

            Repeater {
                model: menu.page ? menu.page.menuRows : []

                IslandButton {
                    id: row

                    required property var modelData
                    required property int index

                    width: parent.width
                    kind: IslandButtonStyle.Rounded
                    cornerRadius: 7
                    Accessible.name: modelData.title
                    Accessible.selected: modelData.checked
                    onClicked: menu.page.choosePlacement(row.index)

                    contentItem: Item {
                        implicitHeight: 28

                        Row {
                            anchors.left: parent.left
                            anchors.leftMargin: IslandWallpaperLook.gap9
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: IslandWallpaperLook.gap9

                            Item {
                                width: 12
                                height: 12
                                anchors.verticalCenter: parent.verticalCenter

                                SymbolIcon {
                                    anchors.centerIn: parent
                                    opacity: row.modelData.checked ? 1 : 0
                                    symbol: "checkmark"
                                    size: 10
                                    weight: Font.Bold
                                    color: ThemeColours.islandText
                                }
                            }
                            Item {
                                width: 16
                                height: 16
                                anchors.verticalCenter: parent.verticalCenter

                                SymbolIcon {
                                    anchors.centerIn: parent
                                    symbol: row.modelData.symbol
                                    size: 11
                                    weight: Font.DemiBold
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                                }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: row.modelData.title
                                textFormat: Text.PlainText
                                maximumLineCount: 1
                                font.pixelSize: IslandWallpaperLook.font13
                                font.weight: Font.Medium
                                color: ThemeColours.islandText
                            }
                        }
                    }
                }
            }
        }
    }
}
