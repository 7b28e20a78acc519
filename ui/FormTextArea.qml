// A text area in a form, drawn as the desktop windows' text fields are (a white face with corners
// of 6 on a faint edge, the edge in the accent colour while it has the keyboard). Tab and Shift+Tab
// move on to the next or previous control, as from every text area of the program
// (ui/keyboard/text_area_tab.h).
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
}
