// The pointer over a grid of tiles: a transparent area over the grid's content that hands every
// press, movement and release to the grid's input (IslandGridInputModel), which decides the hover,
// press, click, menu and drag. The tiles under it carry no pointer handling of their own. The
// wheel scrolls the grid's view, `scrolled`, which the grid moves only by program otherwise.
import QtQuick
import Korvane.Island

MouseArea {
    id: area

    property IslandGridInputModel input
    property Flickable scrolled

    hoverEnabled: true
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    preventStealing: true
    // The tiles under the area carry what assistive tools read and press.
    Accessible.ignored: true

    onEntered: if (input) input.pointerEntered(mouseX, mouseY)
    onExited: if (input) input.pointerExited()
    onPositionChanged: mouse => {
        if (!input)
            return
        if (mouse.buttons & Qt.LeftButton)
            input.primaryDragged(mouse.x, mouse.y)
        else
            input.pointerMoved(mouse.x, mouse.y)
    }
    onPressed: mouse => {
        if (!input)
            return
        if (mouse.button === Qt.RightButton)
            input.secondaryPressed(mouse.x, mouse.y)
        else
            input.primaryPressed(mouse.x, mouse.y, mouse.modifiers)
    }
    onReleased: mouse => {
        if (input && mouse.button === Qt.LeftButton)
            input.primaryReleased(mouse.x, mouse.y, area.contains(Qt.point(mouse.x, mouse.y)))
    }
    onCanceled: if (input) input.primaryCanceled()
    onWheel: wheel => {
        wheel.accepted = scrolled !== null
        if (scrolled)
            scrolled.contentY = Math.max(0, Math.min(scrolled.contentHeight - scrolled.height,
                                                     scrolled.contentY - wheel.angleDelta.y / 2))
    }
}
