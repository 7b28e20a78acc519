// The settings' slider: a thin rounded groove, filled with the accent colour up to its white
// round knob.
import QtQuick
import QtQuick.Controls

Slider {
    id: control

    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

    background: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: ThemeMetrics.controlHeight * 5
        implicitHeight: ThemeMetrics.sliderGroove
        width: control.availableWidth
        height: implicitHeight
        radius: height / 2
        color: ThemeColours.controlTrack

        Rectangle {
            width: control.visualPosition * parent.width
            height: parent.height
            radius: parent.radius
            color: ThemeColours.activeFill
        }
    }
    handle: Rectangle {
        x: control.leftPadding + control.visualPosition * (control.availableWidth - width)
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: ThemeMetrics.sliderKnob
        implicitHeight: ThemeMetrics.sliderKnob
        radius: width / 2
        color: control.pressed ? ThemeColours.controlPressedFill : ThemeColours.controlKnob
        border.width: control.visualFocus ? 2 * ThemeMetrics.spacingHairline : ThemeMetrics.spacingHairline
        border.color: control.visualFocus ? ThemeColours.focusFrame : ThemeColours.controlKnobEdge
    }
}
