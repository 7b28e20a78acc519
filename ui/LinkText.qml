// A link-style button: text in the link colour that runs `activated` when clicked. Tab reaches it
// like a button, shown by a frame around the text, and Space or Return then presses it. Assistive
// tools see it as a link named by its text, which they can press.
import QtQuick

Text {
    id: link

    signal activated

    color: ThemeColours.link
    font.underline: area.containsMouse || link.activeFocus
    textFormat: Text.PlainText
    activeFocusOnTab: true
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.activated()
    Keys.onSpacePressed: link.activated()
    Keys.onReturnPressed: link.activated()
    Keys.onEnterPressed: link.activated()

    // Only the keyboard gives the link focus (a click does not), so the frame shows only there.
    FocusFrame {}

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        onClicked: link.activated()
    }
}
