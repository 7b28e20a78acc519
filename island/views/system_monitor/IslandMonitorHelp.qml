// The tooltip of a monitor card or tile: it fills its parent and shows `text` while the pointer
// rests over it (nothing for an empty text).
import QtQuick
import QtQuick.Controls
import Korvane.Ui

Item {
    id: help

    property string text

    anchors.fill: parent
    Accessible.ignored: true

    HoverHandler {
        id: hover
    }
    HoverToolTip {
        control: help
        hovering: hover.hovered && help.text !== ""
        text: help.text
        delay: 500
    }
}
