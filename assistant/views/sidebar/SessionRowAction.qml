// A named action of a saved-session row for assistive tools ("Rename", "Label This Session",
// "Delete"): an item of one point that screen readers list inside the row and press; nothing
// shows on screen. Absent while `offered` is false.
import QtQuick

Item {
    id: action

    property string name
    property bool offered: true

    signal triggered()

    visible: action.offered
    width: 1
    height: 1
    Accessible.role: Accessible.Button
    Accessible.name: action.name
    Accessible.onPressAction: action.triggered()
}
