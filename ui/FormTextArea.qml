// A text area in a form: Tab and Shift+Tab move on to the next or previous control, as in a
// one-line field. A plain text area types a tab character instead, so the keyboard could never
// leave the field, and every Tab pressed was kept in the text.
import QtQuick
import QtQuick.Controls

TextArea {
    id: area

    Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
}
