// Keeps the keyboard within a group of controls that take each other's place, as a model's
// Download gives way to Cancel and then to Retry: when the control that has the focus hides or
// is turned off, the first control of the group still shown takes the focus. Without it the
// focus stayed on the hidden control, where nothing showed it and Space pressed it again.
// Qt 6.4's qmllint does not find Qt.callLater: the line that uses it turns its type check off.
import QtQuick

Item {
    id: handover

    // The controls' parent.
    required property Item group
    // The control that takes the focus before the first one shown, while it shows (a window's
    // main action); none: the first shown.
    property Item heir: null
    // The group's control that has the focus, while one has it.
    property Item holder: null
    readonly property bool holderShown: !holder || (holder.visible && holder.enabled)

    onHolderShownChanged: {
        // The group's controls change together; the one shown next is known once they all have.
        if (!handover.holderShown && handover.holder.activeFocus)
            Qt.callLater(handover.giveToFirstShown, handover.holder) // qmllint disable type
    }

    function holds(item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === handover.group)
                return true
        }
        return false
    }
    function giveToFirstShown(from) {
        const window = handover.Window.window
        const focused = window ? window.activeFocusItem : null
        // The window's own content holds the focus that went nowhere.
        if (focused && focused !== from && focused !== window.contentItem && focused.visible
                && focused.enabled)
            return
        if (handover.heir && handover.heir.visible && handover.heir.enabled) {
            handover.heir.forceActiveFocus(Qt.TabFocusReason)
            return
        }
        const controls = handover.group.children
        for (let index = 0; index < controls.length; ++index) {
            const control = controls[index]
            if (control.visible && control.enabled && control.activeFocusOnTab) {
                control.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
    }

    Connections {
        target: handover.Window.window

        function onActiveFocusItemChanged() {
            const item = handover.Window.window.activeFocusItem
            const was = handover.holder
            handover.holder = item && handover.holds(item) ? item : null
            // A control that is turned off loses the focus as it turns off, before its group
            // has changed: the focus went nowhere from it.
            if (was && !handover.holder && !was.enabled)
                Qt.callLater(handover.giveToFirstShown, was) // qmllint disable type
        }
    }
}
