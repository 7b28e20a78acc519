// The Apps page's grid: the pinned apps' tiles in columns at least 72 points wide, the Add Apps
// tile after them, scrolling with fades at a scrolled edge. One pointer area over the tiles turns
// the pointer into the model's hover, press, click, menu and drag; a drag lifts the tile under the
// pointer and reorders the apps as its centre crosses into another slot, and scrolls a row at a
// time while the pointer rests near the top or bottom.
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

    onAppsChanged: if (apps) apps.setGridWidth(flick.width)
    Component.onCompleted: if (apps) apps.setGridWidth(flick.width)

    Flickable {
        id: flick

        anchors.fill: parent
        clip: true
        interactive: false
        contentWidth: width
        contentHeight: grid.apps ? grid.apps.contentHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        onWidthChanged: if (grid.apps) grid.apps.setGridWidth(width)
        onContentYChanged: if (grid.apps) grid.apps.closeMenu()

        Item {
            id: layer

            width: flick.width
            height: flick.contentHeight

            Repeater {
                model: grid.apps ? grid.apps.tiles : []

                IslandAppTile {
                    id: appTile

                    required property var modelData

                    tileData: appTile.modelData
                    apps: grid.apps
                    x: appTile.modelData.x
                    y: appTile.modelData.y
                    z: appTile.modelData.lifted ? 1 : 0
                }
            }
            IslandAddAppsTile {
                apps: grid.apps
                x: grid.apps ? grid.apps.addX : 0
                y: grid.apps ? grid.apps.addY : 0
                opacity: grid.apps && grid.apps.dragging ? 0.4 : 1
            }

            MouseArea {
                id: pointer

                property real pressX: 0
                property real pressY: 0
                property bool held: false

                anchors.fill: parent
                z: 2
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                preventStealing: true
                Accessible.ignored: true
                onPositionChanged: mouse => {
                    if (grid.apps.dragging) {
                        grid.apps.dragTo(mouse.x, mouse.y)
                    } else if ((mouse.buttons & Qt.LeftButton) && !held
                               && Math.abs(mouse.x - pressX) + Math.abs(mouse.y - pressY) > 6
                               && grid.apps.canDrag(pressX, pressY)) {
                        grid.apps.beginDrag(pressX, pressY)
                        grid.apps.dragTo(mouse.x, mouse.y)
                    } else if (!(mouse.buttons & Qt.LeftButton)) {
                        grid.apps.hover(mouse.x, mouse.y)
                    }
                }
                onExited: grid.apps.leave()
                onPressed: mouse => {
                    held = false
                    pressX = mouse.x
                    pressY = mouse.y
                    if (mouse.button === Qt.RightButton)
                        grid.apps.menuAt(mouse.x, mouse.y)
                    else
                        grid.apps.press(mouse.x, mouse.y)
                }
                onPressAndHold: mouse => {
                    if (grid.apps.dragging || mouse.button !== Qt.LeftButton)
                        return
                    held = true
                    grid.apps.menuAt(mouse.x, mouse.y)
                }
                onReleased: mouse => {
                    if (mouse.button !== Qt.LeftButton)
                        return
                    if (grid.apps.dragging) {
                        grid.apps.endDrag()
                        return
                    }
                    if (held)
                        return
                    grid.apps.click(mouse.x, mouse.y, (mouse.modifiers & Qt.ControlModifier) !== 0,
                                    (mouse.modifiers & Qt.ShiftModifier) !== 0)
                }
                onWheel: wheel => {
                    flick.contentY = Math.max(0, Math.min(flick.contentHeight - flick.height,
                                                          flick.contentY - wheel.angleDelta.y / 2))
                }
            }
        }
    }

    // While a tile is dragged with the pointer near an edge, the grid moves a row that way.
    Timer {
        interval: 350
        repeat: true
        running: grid.apps !== null && grid.apps.dragging
                 && flick.contentHeight > flick.height
        onTriggered: {
            const overflow = Math.max(0, flick.contentHeight - flick.height)
            const local = pointer.mouseY - flick.contentY
            let step = 0
            if (local < 16)
                step = -Math.min(flick.contentY, 88)
            else if (local > flick.height - 16)
                step = Math.min(overflow - flick.contentY, 88)
            if (Math.abs(step) <= 0.5)
                return
            flick.contentY += step
            grid.apps.dragTo(pointer.mouseX, pointer.mouseY + step)
        }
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
