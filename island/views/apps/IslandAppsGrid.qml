// The Apps page's grid: the pinned apps' tiles in columns at least 72 points wide, the Add Apps
// tile after them, scrolling with fades at a scrolled edge. The island's grid input over the
// tiles hands the pointer to the model, which turns it into hover, press, click, menu and drag; a
// drag lifts the tile under the pointer and reorders the apps as its centre crosses into another
// slot, and the grid glides a row at a time while the pointer rests near the top or bottom. Tiles
// slide to new places on the spring of the change that moved them, and a removed one fades out.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: grid

    property IslandAppsPageModel apps
    readonly property alias contentX: flick.contentX
    readonly property alias contentY: flick.contentY
    // Tiles made after the grid is up fade in; the first ones are simply there.
    property bool settled: false
    // True while the tiles are laid out for a new width: they take their new places at once.
    property bool relayingOut: false

    function layOut() {
        if (!apps)
            return
        relayingOut = true
        apps.setGridWidth(flick.width)
        relayingOut = false
    }

    onAppsChanged: layOut()
    Component.onCompleted: {
        layOut()
        settled = true
    }

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        interactive: false
        contentWidth: width
        contentHeight: grid.apps ? grid.apps.contentHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        onWidthChanged: grid.layOut()
        onContentYChanged: report()
        onHeightChanged: report()
        onContentHeightChanged: report()

        function report() {
            if (grid.apps)
                grid.apps.setScroll(contentY, height, Math.max(contentHeight - height, 0))
        }

        Item {
            id: layer

            width: flick.width
            height: flick.contentHeight

            Repeater {
                model: grid.apps ? grid.apps.tileModel : null

                IslandHomeSlidingTile {
                    id: place

                    required property var row

                    frame: row
                    appears: grid.settled
                    relayingOut: grid.relayingOut
                    z: row.lifted ? 1 : 0
                    onGone: grid.apps.tileModel.finishLeaving(row.key)

                    IslandAppTile {
                        anchors.fill: parent
                        tileData: place.row
                        apps: grid.apps
                    }
                }
            }
            IslandHomeSlidingTile {
                frame: grid.apps ? grid.apps.addFrame : null
                relayingOut: grid.relayingOut

                IslandAddAppsTile {
                    anchors.fill: parent
                    apps: grid.apps
                    opacity: grid.apps && grid.apps.dragging ? 0.4 : 1
                }
            }

            IslandGridInput {
                anchors.fill: parent
                z: 2
                input: grid.apps ? grid.apps.input : null
                scrolled: flick
            }
        }
    }

    Connections {
        target: grid.apps

        // A drag resting near the grid's top or bottom scrolls it a row that way on its spring
        // (at once with reduced motion).
        function onGridScrollRequested() {
            autoscrollGlide.stop()
            if (IslandAccessibility.reduceMotion) {
                flick.contentY = grid.apps.gridScrollTarget
                return
            }
            autoscrollGlide.to = grid.apps.gridScrollTarget
            autoscrollGlide.start()
        }
    }

    NumberAnimation {
        id: autoscrollGlide

        target: flick
        property: "contentY"
        duration: ThemeMotion.spring025.duration
        easing: ThemeMotion.spring025.easing
    }

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: IslandAppsTheme.fade
        visible: flick.contentY > 4
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ThemeColours.islandAppsFadeEdge
            }
            GradientStop {
                position: 1
                color: ThemeColours.islandAppsFadeClear
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: IslandAppsTheme.fade
        visible: flick.contentY < flick.contentHeight - flick.height - 4
        gradient: Gradient {
            GradientStop {
                position: 0
                color: ThemeColours.islandAppsFadeClear
            }
            GradientStop {
                position: 1
                color: ThemeColours.islandAppsFadeEdge
            }
        }
    }
}
