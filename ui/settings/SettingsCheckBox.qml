// The settings' check box, for one item of a list the user picks from (the connector tools an
// engine may use): a small rounded square on the controls' white face and faint edge, filled with
// the accent and a white check mark while checked; its text, when it has one, stands after it.
// Assistive tools toggle it as a click does (Qt Quick's check box takes no toggle of theirs);
// while disabled it is drawn faint and left out of their tree, as a click cannot reach it.
import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: control

    implicitWidth: Math.max(implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    padding: 0
    spacing: ThemeMetrics.spacingS
    font.pixelSize: ThemeType.fontBody
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity
    Accessible.onToggleAction: {
        control.toggle()
        control.toggled()
    }

    indicator: Rectangle {
        x: control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: ThemeMetrics.checkBoxSize
        implicitHeight: ThemeMetrics.checkBoxSize
        radius: ThemeMetrics.checkBoxRadius
        color: control.checked ? (control.down ? ThemeColours.activeFillPressed : ThemeColours.activeFill)
                               : control.down ? ThemeColours.controlPressedFill : ThemeColours.controlFill
        border.width: control.checked ? 0 : ThemeMetrics.spacingHairline
        border.color: ThemeColours.controlEdge

        SymbolIcon {
            anchors.centerIn: parent
            visible: control.checked
            symbol: "checkmark"
            size: ThemeType.fontCaption
            weight: Font.Bold
            color: ThemeColours.onAccent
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
