// A text area in a form, drawn as the desktop windows' text fields are (a white face with corners
// of 6 on a faint edge, the edge in the accent colour while it has the keyboard): Tab and Shift+Tab
// move on to the next or previous control, as in a one-line field. A plain text area types a tab
// character instead, so the keyboard could never leave the field, and every Tab pressed was kept
// in the text.
import QtQuick
import QtQuick.Controls

TextArea {
    id: area

    leftPadding: ThemeMetrics.spacingM
    rightPadding: ThemeMetrics.spacingM
    topPadding: ThemeMetrics.spacingS
    bottomPadding: ThemeMetrics.spacingS

    background: Rectangle {
        implicitHeight: ThemeMetrics.controlHeight
        radius: ThemeMetrics.controlRadius
        color: ThemeColours.controlFill
        border.width: area.activeFocus ? 2 * ThemeMetrics.spacingHairline : ThemeMetrics.spacingHairline
        border.color: area.activeFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    }

    Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
    Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
}
