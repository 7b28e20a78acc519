// What a popover or dialog drawn inside its window (SettingsPopover, QuestionDialog) keeps of the
// keyboard it takes as it opens: remember() notes the control that had it and whether the keys
// gave it (its frame showed), and giveBack() hands it to that control again as the popover
// closes, while the control still shows and can take it. Qt leaves the keyboard with the window
// itself, where the next Tab went to the window's first control. A press outside that gave
// another control the keyboard keeps it there.
import QtQuick

QtObject {
    id: keeper

    // The control that had the keyboard, and whether that came from the keys.
    property Item opener: null
    property bool openedFromKeys: false

    // Notes what has the keyboard in `item`'s window now.
    function remember(item) {
        keeper.opener = item && item.Window.window ? item.Window.activeFocusItem : null
        keeper.openedFromKeys = keeper.opener !== null && keeper.opener.visualFocus === true
    }

    function giveBack() {
        const back = keeper.opener
        keeper.opener = null
        const window = back ? back.Window.window : null
        if (!window || !back.visible || !back.enabled)
            return
        const focused = window.activeFocusItem
        if (focused && focused !== window.contentItem && focused.visible)
            return
        back.forceActiveFocus(keeper.openedFromKeys ? Qt.TabFocusReason : Qt.OtherFocusReason)
    }
}
