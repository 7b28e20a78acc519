// The settings' text field: the text on a white face with corners of 6 and a faint edge, the edge
// in the accent colour while it has the keyboard.
import QtQuick
import QtQuick.Controls

TextField {
    id: field

    leftPadding: ThemeMetrics.spacingM
    rightPadding: ThemeMetrics.spacingM
    font.pixelSize: ThemeType.fontBody
    color: ThemeColours.textPrimary
    placeholderTextColor: ThemeColours.textTertiary
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

    background: Rectangle {
        implicitWidth: ThemeMetrics.controlHeight * 5
        implicitHeight: ThemeMetrics.controlHeight
        radius: ThemeMetrics.controlRadius
        color: ThemeColours.controlFill
        border.width: field.activeFocus ? 2 * ThemeMetrics.spacingHairline : ThemeMetrics.spacingHairline
        border.color: field.activeFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    }
}
