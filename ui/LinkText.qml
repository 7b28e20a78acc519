// A link-style button: text in the link colour that runs `activated` when clicked.
import QtQuick

Text {
    id: link

    signal activated

    color: Theme.link
    font.underline: area.containsMouse
    textFormat: Text.PlainText

    MouseArea {
        id: area

        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        hoverEnabled: true
        onClicked: link.activated()
    }
}
