// A small panel a settings row opens beside itself (the shortcut editor, a row's longer
// explanation): a white face with rounded corners on a faint edge, over the page. Built on Qt
// Quick's templates alone. It takes the keyboard as it opens, so that Tab walks what it holds and
// Esc closes it (a popover without the keyboard heard neither), and as it closes the keyboard
// goes back to the control that had it, where Qt would leave it with the window.
import QtQuick
import QtQuick.Templates as T

T.Popup {
    id: popover

    // The control that had the keyboard as the popover opened, and whether the keys gave it.
    property Item opener: null
    property bool openedFromKeys: false

    // Whether `control` has the keyboard from the keys (Tab), where its frame shows it.
    function fromKeys(control) {
        return control !== null && control.visualFocus === true
    }

    focus: true
    // Kept inside the window: near its bottom edge the popover opens above its control.
    margins: ThemeMetrics.spacingS
    onAboutToShow: {
        popover.opener = popover.parent ? popover.parent.Window.activeFocusItem : null
        popover.openedFromKeys = popover.fromKeys(popover.opener)
    }
    onClosed: {
        const back = popover.opener
        popover.opener = null
        const window = back ? back.Window.window : null
        if (!window || !back.visible || !back.enabled)
            return
        // A press outside that gave another control the keyboard keeps it there.
        const focused = window.activeFocusItem
        if (focused && focused !== window.contentItem && focused.visible)
            return
        back.forceActiveFocus(popover.openedFromKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingS

    background: Rectangle {
        radius: ThemeMetrics.radiusMedium
        color: ThemeColours.controlFill
        border.width: ThemeMetrics.spacingHairline
        border.color: ThemeColours.controlEdge
    }
}
