// The settings' on/off switch: a capsule, grey while off and in the accent colour while on, with a
// white knob at the side it stands for; its text, when it has one, stands after it. Assistive
// tools flip it as a click does (Qt Quick's switch takes no toggle of theirs); while disabled it
// is drawn faint and left out of their tree, as a click cannot reach it.
import QtQuick
import QtQuick.Templates as T

T.Switch {
    id: control

    // The track while off; a surface of other colours than the settings window's gives its own.
    property color offTrack: ThemeColours.controlTrack

    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 0
    spacing: ThemeMetrics.spacingM
    font.pixelSize: ThemeType.fontBody
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity
    Accessible.onToggleAction: {
        control.toggle()
        control.toggled()
    }

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: ThemeMetrics.switchWidth
        implicitHeight: ThemeMetrics.switchHeight
        radius: height / 2
        color: control.checked ? (control.down ? ThemeColours.activeFillPressed : ThemeColours.activeFill)
                               : control.offTrack

        Rectangle {
            x: control.checked ? parent.width - width - ThemeMetrics.switchKnobInset
                               : ThemeMetrics.switchKnobInset
            y: ThemeMetrics.switchKnobInset
            width: parent.height - 2 * ThemeMetrics.switchKnobInset
            height: width
            radius: width / 2
            color: control.down ? ThemeColours.controlPressedFill : ThemeColours.controlKnob
            border.width: ThemeMetrics.spacingHairline
            border.color: ThemeColours.controlKnobEdge
        }
        FocusFrame {
            visible: control.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Text {
        leftPadding: control.text === "" ? 0 : control.indicator.width + control.spacing
        text: control.text
        textFormat: Text.PlainText
        font: control.font
        color: ThemeColours.textPrimary
        verticalAlignment: Text.AlignVCenter
    }
}
