// A peek's layout: the compact strip against the screen edge the island sits on and the card
// hanging from it `gap` points away, each at its own size and centred across; at the bottom edge
// the order turns round. The strip and the card are the caller's items; IslandPeekStackFrames
// places them.
import QtQuick
import Korvane.Island

Item {
    id: stack

    property bool atBottom: false
    property real gap: 0
    property Item strip
    property Item content

    implicitWidth: frames.implicitWidth
    implicitHeight: frames.implicitHeight

    onStripChanged: if (strip) strip.parent = stack
    onContentChanged: if (content) content.parent = stack

    IslandPeekStackFrames {
        id: frames

        atBottom: stack.atBottom
        gap: stack.gap
        width: stack.width
        height: stack.height
        stripWidth: stack.strip ? stack.strip.width : 0
        stripHeight: stack.strip ? stack.strip.height : 0
        contentWidth: stack.content ? stack.content.width : 0
        contentHeight: stack.content ? stack.content.height : 0
    }

    Binding {
        target: stack.strip
        property: "x"
        value: frames.stripX
        when: stack.strip !== null
    }
    Binding {
        target: stack.strip
        property: "y"
        value: frames.stripY
        when: stack.strip !== null
    }
    Binding {
        target: stack.content
        property: "x"
        value: frames.contentX
        when: stack.content !== null
    }
    Binding {
        target: stack.content
        property: "y"
        value: frames.contentY
        when: stack.content !== null
    }
}
