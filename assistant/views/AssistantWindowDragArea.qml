// A surface that moves the assistant panel's window: a press on it hands the drag to the window
// manager, also as the first click on an inactive panel. Placed behind title rows and under the
// panel's backdrop.
import QtQuick
import QtQuick.Window

MouseArea {
    acceptedButtons: Qt.LeftButton
    onPressed: {
        const window = Window.window;
        if (window) window.startSystemMove();
    }
}
