// What opens in place under a control (a list, a note, a block of text): closed, it takes no room
// and leaves the scene; opening, it grows from nothing to its content's height as it fades in,
// and closing, it shrinks and fades back. It moves as `openness` moves from 0 to 1, which its
// user animates with the motion of its own (a Behavior on openness); while it closes it takes no
// input. Its one content item is laid out at its width; a gap above the content belongs inside
// it, so that it opens with the rest.
import QtQuick

Item {
    id: disclosure

    property bool open: false
    default property Item content
    // How far open it stands: 0 closed, 1 open.
    property real openness: open ? 1 : 0

    implicitWidth: content ? content.implicitWidth : 0
    implicitHeight: content ? content.implicitHeight * openness : 0
    opacity: openness
    visible: opacity > 0
    enabled: open
    clip: true

    onContentChanged: if (content) content.parent = disclosure

    Binding {
        target: disclosure.content
        property: "width"
        value: disclosure.width
        when: disclosure.content !== null
    }
}
