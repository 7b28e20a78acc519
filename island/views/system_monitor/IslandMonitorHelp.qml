// The tooltip of a monitor card or tile: it fills its parent and shows `text` while the pointer
// rests over it (nothing for an empty text).
import QtQuick
import QtQuick.Controls

Item {
    id: help

    property string text

    anchors.fill: parent
    Accessible.ignored: true

    HoverHandler {
        id: hover
    }
    ToolTip.text: help.text
    ToolTip.visible: hover.hovered && help.text !== ""
    ToolTip.delay: 500
}
