// A menu, card or popover drawn as an item of its window (the assistant panel's header cards, the
// Apps page's tile menu) as the keyboard meets it. While `open`, it takes the keyboard where its
// window has it, on its first control: Tab and Down go on to its next control, Shift+Tab and Up
// to the one before, round at its ends and never to what lies behind it (FocusFence), and Esc
// asks to close it (`closeRequested`). As it closes, the keyboard goes back to the control that
// had it as it opened, while that still shows. A menu whose content is made anew while open (one
// card in place of another) calls takeKeyboard() once the new content is there.
// Qt 6.4's qmllint does not find Qt.callLater: the line that uses it turns its type check off.
import QtQuick
import Korvane.Ui

FocusScope {
    id: scope

    property bool open: false

    signal closeRequested()

    // The control that had the keyboard as the menu opened, and whether that came from the keys.
    property Item opener: null
    property bool openedFromKeys: false

    FocusFence.enabled: scope.open
    FocusFence.arrows: true
    Keys.onEscapePressed: scope.closeRequested()

    // A menu made open takes the keyboard too.
    Component.onCompleted: {
        if (scope.open)
            Qt.callLater(scope.takeKeyboard) // qmllint disable type
    }
    onOpenChanged: {
        if (scope.open)
            Qt.callLater(scope.takeKeyboard) // qmllint disable type
        else
            scope.giveKeyboardBack()
    }

    function takeKeyboard() {
        const window = scope.Window.window
        if (!scope.open || !window || !window.active)
            return
        const focused = window.activeFocusItem
        if (focused && !scope.FocusFence.holds(focused)) {
            scope.opener = focused
            // A frame shows where the keyboard is when the keys opened the menu.
            scope.openedFromKeys = focused.visualFocus === true
        }
        const first = scope.FocusFence.firstControl()
        if (first)
            first.forceActiveFocus(scope.openedFromKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
        else
            scope.forceActiveFocus()
    }

    function giveKeyboardBack() {
        const back = scope.opener
        scope.opener = null
        const window = scope.Window.window
        if (!back || !window || !back.visible || !back.enabled)
            return
        // The keyboard goes back unless a control behind the menu has taken it (a click there).
        const focused = window.activeFocusItem
        if (focused && focused !== window.contentItem && focused.visible
                && !scope.FocusFence.holds(focused))
            return
        const fromKeys = scope.openedFromKeys || (focused !== null && focused.visualFocus === true)
        back.forceActiveFocus(fromKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
}
