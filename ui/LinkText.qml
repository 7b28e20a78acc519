// A link-style button: text in the link colour that runs `activated` when clicked. Assistive
// tools see it as a link named by its text, which they can press.
import QtQuick

Text {
    id: link

    signal activated

    color: ThemeColours.link
    font.underline: area.containsMouse
    textFormat: Text.PlainText
    Accessible.role: Accessible.Link
    Accessible.name: text
    Accessible.onPressAction: link.activated()

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        onClicked: link.activated()
    }
}
