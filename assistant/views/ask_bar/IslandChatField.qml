// The island chat's text field: a multi-line TextArea in a ScrollView, one line high when empty,
// growing line by line up to six and then scrolling, its scrollers flashing each time the text
// grows past that. Return sends (`submitted`); Shift+Return and Alt+Return break the line; Tab
// and Shift+Tab move the focus on; Escape goes on to the island panel. The host binds `text`
// and hears `edited`; its replacement of the text empties the field's own undo history, and
// waits while an input method composes. A new `focusRequest` takes the keyboard with the caret
// at the end (where the field has it already, the caret stays). The host draws the placeholder.
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Ui

ScrollView {
    id: field

    // The text as the host has it.
    property string text
    // A counter the host raises to give the field the keyboard; the first value takes nothing.
    property int focusRequest: 0
    readonly property alias area: area
    readonly property alias measuring: measuring

    signal submitted()
    signal edited(string typed)

    property int focusRequestSeen: 0
    Component.onCompleted: {
        focusRequestSeen = focusRequest
        area.text = text
        remeasure()
    }

    onTextChanged: syncFromHost()
    onFocusRequestChanged: {
        if (focusRequest === focusRequestSeen)
            return
        focusRequestSeen = focusRequest
        Qt.callLater(takeFocus) // qmllint disable type
    }

    // The host changed the text during a composition: the field's own changes are not handed
    // back until the host's text is in.
    property bool hostWaiting: false

    function syncFromHost() {
        hostWaiting = area.text !== text && area.inputMethodComposing
        if (measuring.replaces(area.text, text, area.inputMethodComposing))
            area.text = text
    }

    function takeFocus() {
        if (area.activeFocus || !area.Window.window)
            return
        area.forceActiveFocus()
        area.cursorPosition = area.length
    }

    function lineBreak() {
        area.remove(area.selectionStart, area.selectionEnd)
        area.insert(area.cursorPosition, "\n")
    }

    // The height for the text at the field's width, asked again when either changes; after a
    // change of width on the next turn, as the host's layout sets the width while it reads the
    // height.
    property real askedHeight: -1

    function remeasure() {
        askedHeight = measuring.height(area.text, width)
    }

    onWidthChanged: Qt.callLater(remeasure) // qmllint disable type

    implicitWidth: 200
    implicitHeight: askedHeight >= 0 ? askedHeight : area.implicitHeight
    padding: 0
    clip: true
    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: ScrollBar.AsNeeded

    IslandChatFieldModel {
        id: measuring

        onFlashScrollers: {
            field.ScrollBar.vertical.active = true
            flash.restart()
        }
    }

    Timer {
        id: flash

        interval: 1000
        onTriggered: field.ScrollBar.vertical.active = false
    }

    TextArea {
        id: area

        TextBound.length: TextBound.longest
        padding: 0
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0
        background: null
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        persistentSelection: true
        selectByMouse: true
        color: ThemeColours.islandText
        selectionColor: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.4)
        font.pixelSize: measuring.fontSize
        Accessible.name: qsTr("Ask Korvane")
        Accessible.description: qsTr("Ask Korvane\u2026")

        onTextChanged: {
            field.remeasure()
            if (!field.hostWaiting && text !== field.text)
                field.edited(text)
        }
        onInputMethodComposingChanged: if (!inputMethodComposing) field.syncFromHost()

        Keys.onPressed: event => {
            switch (measuring.keyAction(event.key, event.modifiers)) {
            case "submit":
                field.submitted()
                event.accepted = true
                break
            case "lineBreak":
                field.lineBreak()
                event.accepted = true
                break
            case "cancel":
                // The island panel closes on Escape.
                event.accepted = false
                break
            case "nextField":
                area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                event.accepted = true
                break
            case "previousField":
                area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
                event.accepted = true
                break
            default:
                event.accepted = false
            }
        }
    }
}
