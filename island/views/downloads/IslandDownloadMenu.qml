// The menu of one download, drawn over the page beside its cell: a dark panel of rows (Open, Show
// in File Manager, Copy, Copy Download Link, Move to Trash, as the download's state allows), the
// destructive ones in red under a divider. It fades in on its 0.18 s spring as it opens. A click
// outside it closes it, at once; a row closes it, then acts. While it shows, the keys the island
// holds for its menus walk its rows and Esc closes it.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

MenuFocusScope {
    id: menu

    property IslandDownloadsPageModel downloads
    // The cell the menu belongs to.
    property Item cell
    open: downloads !== null && downloads.menuId !== "" && downloads.menuRows.length > 0
          && cell !== null
    // The page's window never has the keyboard focus: the keys the island holds for its menus
    // walk the rows.
    IslandMenuKeys.open: open
    onCloseRequested: menu.downloads.closeMenu()
    // The width the widest row's symbol and title need, with the panel's inset around it.
    property real need: 0
    readonly property rect frame: open && panel.height >= 0
                                  ? downloads.menuFrame(cell.mapToItem(menu, 0, 0, cell.width,
                                                                       cell.height),
                                                        width, height, need)
                                  : Qt.rect(0, 0, 0, 0)

    function measure() {
        let widest = 0
        for (let i = 0; i < entries.count; ++i) {
            const entry = entries.itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.need)
        }
        need = widest + 2 * ThemeMetrics.islandDownloadsMenuInset
    }

    visible: open
    // The menu fades in on its spring as it opens and goes at once.
    onOpenChanged: {
        fadeIn.stop()
        opacity = 0
        if (open)
            fadeIn.start()
    }
    Component.onCompleted: opacity = open ? 1 : 0

    NumberAnimation {
        id: fadeIn

        target: menu
        property: "opacity"
        from: 0
        to: 1
        duration: ThemeMotion.spring018.duration
        easing: ThemeMotion.spring018.easing
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        Accessible.ignored: true
        onClicked: menu.downloads.closeMenu()
    }

    IslandPopoutShadow {
        shape: panel
    }
    Rectangle {
        id: panel

        objectName: "menuPanel"
        x: menu.frame.x
        y: menu.frame.y
        width: Math.max(ThemeMetrics.islandDownloadsMenuWidth, menu.frame.width)
        height: rows.implicitHeight + 2 * ThemeMetrics.islandDownloadsMenuInset
        radius: ThemeMetrics.islandDownloadsMenuRadius
        color: ThemeColours.islandDownloadsMenuFill
        border.width: 1
        border.color: ThemeColours.islandDownloadsMenuEdge
        Accessible.role: Accessible.PopupMenu
        Accessible.name: qsTr("Download Menu")

        Column {
            id: rows

            anchors.fill: parent
            anchors.margins: ThemeMetrics.islandDownloadsMenuInset
            spacing: ThemeMetrics.spacingXxs

            Repeater {
                id: entries

                model: menu.downloads ? menu.downloads.menuRows : []
                onItemAdded: menu.measure()
                onItemRemoved: menu.measure()

                Column {
                    id: entry

                    required property var modelData
                    // The row's symbol and title on one line, with the row's inset either side.
                    readonly property real need: face.implicitWidth
                                                 + 2 * ThemeMetrics.islandDownloadsMenuRowInset

                    width: rows.width
                    spacing: 0
                    onNeedChanged: menu.measure()

                    Item {
                        width: parent.width
                        height: entry.modelData.destructive ? 7 : 0
                        visible: entry.modelData.destructive

                        Rectangle {
                            anchors.centerIn: parent
                            width: parent.width
                            height: 1
                            color: ThemeColours.islandDownloadsMenuEdge
                        }
                    }
                    IslandButton {
                        width: parent.width
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: ThemeMetrics.islandDownloadsChipRadius
                        Accessible.role: Accessible.MenuItem
                        Accessible.name: entry.modelData.title
                        onClicked: menu.downloads.choose(entry.modelData.kind)

                        contentItem: Item {
                            implicitWidth: rows.width
                            implicitHeight: ThemeMetrics.islandDownloadsMenuRow

                            Row {
                                id: face

                                anchors.left: parent.left
                                anchors.leftMargin: ThemeMetrics.islandDownloadsMenuRowInset
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ThemeMetrics.islandDownloadsMenuRowInset

                                IslandSymbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: IslandDownloadsTheme.menuSymbolWidth
                                    symbol: entry.modelData.symbol
                                    size: ThemeType.fontSubheadline
                                    weight: Font.DemiBold
                                    color: entry.modelData.destructive ? ThemeColours.islandDownloadsRed
                                                                       : ThemeColours.islandTextSecondary
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: entry.modelData.title
                                    textFormat: Text.PlainText
                                    color: entry.modelData.destructive ? ThemeColours.islandDownloadsRed
                                                                       : ThemeColours.islandText
                                    font.pixelSize: ThemeType.fontBody
                                    font.weight: Font.Medium
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
