// A surface that moves its window: a drag from it moves the window with the pointer once the
// pointer has gone past the drag distance, also as the first click on an inactive window; a click
// alone moves nothing. The window is moved here rather than handed to the window manager's move:
// that move, begun while the button is down, follows the pointer until the next click when the
// button comes up before the window manager has taken the pointer (a quick click, a tap), and Qt
// can deliver such a tap's release after the pointer's next motion.
import QtQuick
import QtQuick.Window

MouseArea {
    id: area

    // Where the press was on the screen and where the window stood then.
    property point pressedOnScreen
    property point windowAtPress
    property bool moving: false

    acceptedButtons: Qt.LeftButton
    onPressed: mouse => {
        area.moving = false;
        area.pressedOnScreen = area.mapToGlobal(mouse.x, mouse.y);
        const window = area.Window.window;
        if (window)
            area.windowAtPress = Qt.point(window.x, window.y);
    }
    onPositionChanged: mouse => {
        const window = area.Window.window;
        if (!window)
            return;
        const onScreen = area.mapToGlobal(mouse.x, mouse.y);
        const dx = onScreen.x - area.pressedOnScreen.x;
        const dy = onScreen.y - area.pressedOnScreen.y;
        if (!area.moving && Math.max(Math.abs(dx), Math.abs(dy)) < Qt.styleHints.startDragDistance)
            return;
        area.moving = true;
        window.x = Math.round(area.windowAtPress.x + dx);
        window.y = Math.round(area.windowAtPress.y + dy);
    }
    onReleased: area.moving = false
    onCanceled: area.moving = false
}
