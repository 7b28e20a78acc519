// A push button with text, in the look of the desktop windows' own controls: a white face on a
// faint edge with corners of 6, a step darker under the pointer and while pressed, the accent's
// face for the prominent (highlighted) button, no face for a flat one until it is pressed, and
// room between its label and its edge: the style's own padding of 4 pixels lets a longer label
// ("Reclaim 482.3 MB") touch it. The label and icon stay the style's own, so that a page's text
// colour (palette.buttonText, a destructive button's red) and icons still apply. Assistive tools
// see a button named by its text, and pressing it there clicks it (Qt Quick's buttons take no
// press from assistive tools of their own), while it is enabled.
import QtQuick
import QtQuick.Controls

Button {
    id: button

    horizontalPadding: ThemeMetrics.spacingL
    font.pixelSize: ThemeType.fontBody
    // White on the accent's face; a page may give its own colour (a destructive button's red).
    palette.buttonText: button.highlighted ? ThemeColours.onAccent : ThemeColours.textPrimary
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity
    // Qt Quick 6.4 tells assistive tools nothing of a disabled button: while disabled it is left
    // out of their tree, as a click cannot reach it.
    Accessible.ignored: !button.enabled
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }

    background: Rectangle {
        implicitWidth: ThemeMetrics.controlHeight * 2
        implicitHeight: ThemeMetrics.controlHeight
        radius: ThemeMetrics.controlRadius
        visible: !button.flat || button.down || button.checked || button.hovered
        color: button.highlighted ? (button.down ? ThemeColours.activeFillPressed : ThemeColours.activeFill)
               : button.down || button.checked ? ThemeColours.controlPressedFill
               : button.hovered ? ThemeColours.controlHoverFill : ThemeColours.controlFill
        border.width: button.highlighted && !button.visualFocus ? 0 : ThemeMetrics.spacingHairline
        border.color: button.visualFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    }
}
