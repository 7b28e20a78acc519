// The menu of one pinned app, beside its tile: Open and Show in File Manager while the app can be
// found, Quit while it runs, and Remove from Island in red under a divider, on a card that casts
// the pop-out cards' shadow. A click outside it closes it; a row closes it, then acts. Where the
// page has the keyboard the menu takes it: the arrows and Tab walk its rows and Esc closes it.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

MenuFocusScope {
    id: menu

    property IslandAppsPageModel apps
    // Where the tile whose menu is open stands, in the menu's coordinates.
    property point tileOrigin: Qt.point(0, 0)

    open: apps !== null && apps.menuKey !== "" && apps.menuRows.length > 0
    // The page's window never has the keyboard focus: the keys the island holds for its menus
    // walk the rows.
    IslandMenuKeys.open: open
    visible: open
    onCloseRequested: menu.apps.closeMenu()
    // The menu fades in on its spring as it opens (at once with reduced motion) and goes at once;
    // one open as the page is made shows at once.
    property bool made: false
    Component.onCompleted: menu.made = true
    onOpenChanged: {
        fadeIn.stop()
        opacity = 1
        if (open && made && !IslandAccessibility.reduceMotion)
            fadeIn.start()
    }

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
        onClicked: menu.apps.closeMenu()
    }

    IslandPopoutShadow {
        shape: panel
    }

    Rectangle {
        id: panel

        objectName: "menuPanel"
        // Beside the tile, kept inside the page (the model's placement).
        readonly property var card: menu.apps ? menu.apps.menuCard(menu.width, menu.height,
                                                                   menu.tileOrigin.x,
                                                                   menu.tileOrigin.y, height)
                                              : ({"x": 0, "y": 0, "width": 0})

        x: card.x
        y: card.y
        width: card.width
        height: rows.implicitHeight + 2 * ThemeMetrics.islandDownloadsMenuInset
        radius: ThemeMetrics.islandDownloadsMenuRadius
        color: ThemeColours.islandDownloadsMenuFill
        border.width: 1
        border.color: ThemeColours.islandDownloadsMenuEdge
        Accessible.role: Accessible.PopupMenu
        Accessible.name: qsTr("App Menu")

        Column {
            id: rows

            anchors.fill: parent
            anchors.margins: ThemeMetrics.islandDownloadsMenuInset
            spacing: ThemeMetrics.spacingXxs

            Repeater {
                model: menu.apps ? menu.apps.menuRows : []

                Column {
                    id: entry

                    required property var modelData
                    required property int index

                    width: rows.width
                    spacing: ThemeMetrics.spacingXxs

                    // The divider over the removal, where other rows stand above it: a line
                    // with 3 points above and below it.
                    Item {
                        width: parent.width
                        height: 7
                        visible: entry.modelData.destructive && entry.index > 0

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
                        onClicked: menu.apps.chooseMenu(entry.modelData.kind)

                        contentItem: Item {
                            implicitWidth: rows.width
                            implicitHeight: ThemeMetrics.islandDownloadsMenuRow

                            Row {
                                anchors.left: parent.left
                                anchors.leftMargin: ThemeMetrics.islandDownloadsMenuRowInset
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ThemeMetrics.islandDownloadsMenuRowInset

                                IslandSymbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: IslandAppsTheme.menuSymbolFrame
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
