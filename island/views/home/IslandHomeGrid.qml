// The Home grid: the widgets' tiles where the page's model places them, the Edit Widgets tile
// after them, scrolling with a fade at each edge that has more beyond it; with nothing on Home,
// the empty state in their place.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: grid

    property IslandHomePageModel home
    // Tiles made after the grid is up fade in; the first ones are simply there.
    property bool settled: false
    // True while the tiles are laid out for a new width: they take their new places at once.
    property bool relayingOut: false

    Component.onCompleted: settled = true

    function layOut() {
        if (!home)
            return
        relayingOut = true
        home.setWidth(width)
        relayingOut = false
    }

    onHomeChanged: layOut()
    onWidthChanged: layOut()

    IslandHomeEmpty {
        width: parent.width
        height: IslandHomeTheme.emptyHeight
        visible: grid.home !== null && grid.home.empty
        onEdit: grid.home.startEditing()
    }

    Flickable {
        id: flick

        anchors.fill: parent
        visible: grid.home !== null && !grid.home.empty
        clip: true
        contentWidth: width
        contentHeight: grid.home ? grid.home.contentHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.VerticalFlick

        Repeater {
            model: grid.home ? grid.home.tileModel : null

            IslandHomeSlidingTile {
                id: gridPlace

                required property var row

                frame: row
                appears: grid.settled
                relayingOut: grid.relayingOut

                IslandWidgetCell {
                    anchors.fill: parent
                    tile: gridPlace.row
                    // From the tile's frame rather than its place, which takes the frame only
                    // once made: a tile below the page's end is made between frames.
                    inSight: gridPlace.row.y < flick.contentY + flick.height
                             && gridPlace.row.y + gridPlace.row.height > flick.contentY
                    onOpen: grid.home.open(gridPlace.row.widget)
                    editable: true
                    onEditWidgets: grid.home.startEditing()
                }
            }
        }

        IslandHomeEditTile {
            x: grid.home ? grid.home.editX : 0
            y: grid.home ? grid.home.editY : 0
            width: grid.home ? grid.home.tileWidth : 0
            height: IslandHomeTheme.tileHeight
            onClicked: grid.home.startEditing()
        }
    }

    IslandHomeScrollFade {
        anchors.top: parent.top
        width: parent.width
        atTop: true
        visible: flick.visible && flick.contentY > 4
    }
    IslandHomeScrollFade {
        anchors.bottom: parent.bottom
        width: parent.width
        atTop: false
        visible: flick.visible
                 && flick.contentY < Math.max(flick.contentHeight - flick.height, 0) - 4
    }
}
