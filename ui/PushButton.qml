// A push button with text, in the look of the desktop windows' own controls: a white face on a
// faint edge with corners of 6, a step darker under the pointer and while pressed, the accent's
// face for the prominent (highlighted) button, no face for a flat one until it is pressed, and
// room between its label and its edge: a padding of 4 pixels above and below lets a longer label
// ("Reclaim 482.3 MB") touch it. Its label follows the page's text colour (palette.buttonText), or
// is red for a `destructive` one (a question's Delete), and shows the icon it is given before the
// text. Tab's focus shows as a change of its edge to the focus colour, and on the prominent
// button, whose face is that colour, as the program's focus frame just outside it. Built on Qt
// Quick's
// templates alone, so that a window of such buttons (the first-run window) loads no control style.
// Assistive tools see a button named by its text, and pressing it there clicks it (Qt Quick's
// buttons take no press from assistive tools of their own), while it is enabled; a disabled one
// reads as dimmed there (ui/accessibility/disabled_control_accessibility.h).
import QtQuick
import QtQuick.Templates as T

T.Button {
    id: button

    // The button deletes or clears: its label in red.
    property bool destructive: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: ThemeMetrics.spacingXs
    horizontalPadding: ThemeMetrics.spacingL
    spacing: ThemeMetrics.spacingS
    icon.width: ThemeMetrics.buttonIconSize
    icon.height: ThemeMetrics.buttonIconSize
    font.pixelSize: ThemeType.fontBody
    // White on the accent's face, red on a destructive one; a page may give its own colour.
    palette.buttonText: button.highlighted ? ThemeColours.onAccent
                        : button.destructive ? ThemeColours.failure : ThemeColours.textPrimary
    opacity: enabled ? 1 : ThemeMetrics.disabledOpacity
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }

    // The text, centred, with the icon (when there is one) standing before it.
    contentItem: Text {
        readonly property bool hasIcon: String(button.icon.source) !== ""

        leftPadding: hasIcon ? button.icon.width + (button.text !== "" ? button.spacing : 0) : 0
        text: button.text
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: button.font
        color: button.palette.buttonText

        Image {
            x: Math.max(0, (parent.width - parent.leftPadding - parent.contentWidth) / 2)
            y: (parent.height - height) / 2
            width: button.icon.width
            height: button.icon.height
            visible: parent.hasIcon
            source: button.icon.source
            sourceSize.width: button.icon.width
            sourceSize.height: button.icon.height
            fillMode: Image.PreserveAspectFit
        }
    }
    background: Rectangle {
        implicitWidth: ThemeMetrics.controlHeight * 2
        implicitHeight: ThemeMetrics.controlHeight
        radius: ThemeMetrics.controlRadius
        visible: !button.flat || button.down || button.checked || button.hovered
        color: button.highlighted ? (button.down ? ThemeColours.activeFillPressed : ThemeColours.activeFill)
               : button.down || button.checked ? ThemeColours.controlPressedFill
               : button.hovered ? ThemeColours.controlHoverFill : ThemeColours.controlFill
        border.width: button.highlighted ? 0 : ThemeMetrics.spacingHairline
        border.color: button.visualFocus ? ThemeColours.focusFrame : ThemeColours.controlEdge
    }

    // An edge in the focus colour would vanish into the prominent button's face.
    FocusFrame {
        visible: button.highlighted && button.visualFocus
        cornerRadius: ThemeMetrics.controlRadius
    }
}
