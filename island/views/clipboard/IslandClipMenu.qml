// A clip's context menu over the Clipboard page: a backdrop that closes it, and the panel beside
// the card (on its right where it fits, else on its left), its rows the page model's: Copy or
// Paste, Paste as Plain Text, Open Link, Copy Text or Show in File Manager, then Delete in red.
// Drawn while the page model names a clip whose card position the page knows. While it shows,
// the keys the island holds for its menus walk its rows and Esc closes it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

MenuFocusScope {
    id: menu

    required property IslandClipboardPageModel clipboard
    // The card's top-left corner in this item.
    property point cardCorner
    readonly property point place: clipboard.menuClip === "" ? Qt.point(0, 0)
        : clipboard.menuPlace(cardCorner.x, cardCorner.y, width, height)

    open: clipboard.menuClip !== ""
    // The page's window never has the keyboard focus: the keys the island holds for its menus
    // walk the rows.
    IslandMenuKeys.open: open
    onCloseRequested: menu.clipboard.closeMenu()
    visible: open

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: menu.clipboard.closeMenu()
    }

    IslandPopoutShadow {
        shape: panel
    }
    Rectangle {
        id: panel

        objectName: "menuPanel"
        x: menu.place.x
        y: menu.place.y
        width: IslandClipboardLook.menuWidth
        height: menu.clipboard.menuHeight
        radius: IslandClipboardLook.menuRadius
        color: IslandClipboardLook.menuFill
        border.width: 1
        border.color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)

        Column {
            anchors.fill: parent
            anchors.margins: IslandClipboardLook.menuPadding
            spacing: IslandClipboardLook.tinyGap

            Repeater {
                model: menu.clipboard.menuRows

                Column {
                    id: row

                    required property var modelData

                    width: parent.width

                    // Delete's divider: a hairline with 3 points above and below it.
                    Item {
                        visible: row.modelData.destructive
                        width: parent.width
                        height: IslandClipboardLook.menuDividerHeight

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width
                            height: 1
                            color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.12)
                        }
                    }
                    IslandButton {
                        width: parent.width
                        enabled: row.modelData.enabled
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandClipboardLook.segmentRadius
                        Accessible.name: row.modelData.title
                        onClicked: menu.clipboard.choose(row.modelData.id)

                        contentItem: Item {
                            implicitHeight: IslandClipboardLook.menuRowHeight

                            Row {
                                anchors.left: parent.left
                                anchors.leftMargin: IslandClipboardLook.menuRowPadding
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: IslandClipboardLook.menuRowPadding

                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 16
                                    symbol: row.modelData.symbol
                                    size: IslandClipboardLook.smallSymbol + 1
                                    weight: Font.DemiBold
                                    color: row.modelData.destructive ? IslandClipboardLook.deleteRed
                                                                     : ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: row.modelData.title
                                    textFormat: Text.PlainText
                                    font.pixelSize: IslandClipboardLook.menuFont
                                    font.weight: Font.Medium
                                    color: row.modelData.destructive ? IslandClipboardLook.deleteRed : ThemeColours.islandText
                                    opacity: row.modelData.enabled ? 1 : 0.4
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
