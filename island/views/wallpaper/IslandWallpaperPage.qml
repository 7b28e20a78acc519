// The island's Wallpaper page, 208 points high: the toolbar, the displays column beside the
// picture area (a folder's note, the pictures, a message or nothing), the footer, and the
// placement menu over all of it. While the page shows it holds its view model, which keeps the
// service watching the displays; every decision and text comes from the model.
// Qt 6.4's qmllint takes ids used in this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: pageView

    // The island content's view model (or a preview's), which hands the page its wallpaper model.
    property var viewModel
    readonly property IslandWallpaperPageModel wallpaper: viewModel ? viewModel.wallpaper : null
    property IslandWallpaperPageModel held: null

    implicitWidth: 784
    implicitHeight: 208
    // Without the wallpaper service there is nothing to ask: no control answers a press.
    enabled: wallpaper !== null
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Wallpaper")

    onWallpaperChanged: {
        if (held)
            held.release()
        held = wallpaper
        if (held)
            held.hold()
    }
    Component.onCompleted: {
        if (!held && wallpaper) {
            held = wallpaper
            held.hold()
        }
    }
    Component.onDestruction: if (held) held.release()

    IslandWallpaperToolbar {
        id: toolbar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: 26
        page: pageView.wallpaper
    }
    Row {
        id: band

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: toolbar.bottom
        anchors.topMargin: IslandWallpaperLook.gap8
        height: 148
        spacing: IslandWallpaperLook.gap12

        IslandWallpaperDisplays {
            width: 176
            height: parent.height
            page: pageView.wallpaper
        }
        Item {
            id: pictureArea

            width: parent.width - 176 - parent.spacing
            height: parent.height
            readonly property string shows: pageView.wallpaper ? pageView.wallpaper.area : "none"

            IslandWallpaperNote {
                anchors.fill: parent
                visible: pictureArea.shows === "note" || pictureArea.shows === "message"
                page: pageView.wallpaper
            }
            // A new collection makes a new grid, scrolled to its top, that fades in over the
            // page's fade as the old one fades out: the grids take turns in two places.
            property int shownGrid: 0

            Repeater {
                model: 2

                Loader {
                    id: place

                    required property int index
                    // The turn this place holds the grid on.
                    readonly property int turn: index
                    readonly property bool current: pictureArea.shownGrid === turn

                    width: pictureArea.width + 8
                    height: pictureArea.height
                    active: pictureArea.shows === "grid" && (current || opacity > 0)
                    opacity: current ? 1 : 0
                    enabled: current
                    visible: opacity > 0
                    sourceComponent: gridView

                    Behavior on opacity {
                        NumberAnimation {
                            duration: ThemeMotion.islandPageFade
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }
            Component {
                id: gridView

                IslandWallpaperGrid {
                    page: pageView.wallpaper
                    areaWidth: pictureArea.width
                }
            }
            Connections {
                target: pageView.wallpaper

                function onGridKeyChanged() {
                    pictureArea.shownGrid = 1 - pictureArea.shownGrid
                }
            }
        }
    }
    IslandWallpaperFooter {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: band.bottom
        anchors.topMargin: IslandWallpaperLook.gap6
        height: 20
        page: pageView.wallpaper
    }
    IslandWallpaperPlacementMenu {
        anchors.fill: parent
        page: pageView.wallpaper
        anchorRect: toolbar.anchorRect
    }
}
