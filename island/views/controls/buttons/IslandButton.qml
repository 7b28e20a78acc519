// A button with the island's look: a highlight behind or above its label while the pointer is over
// it, a springy scale for tools, dimming while pressed, and a bounce of the label's symbols
// (IslandSymbol) when the pointer arrives on a tool or tab, and a frame while Tab has given it the
// keyboard. The label is the caller's contentItem,
// with its own padding, font and colours; the highlights take exactly its frame. Colours inside
// the label that follow the hover state are IslandHoverColor. Assistive tools see a button and
// press it as a click does, while it is enabled (a disabled one reads as dimmed there); each use
// names it (Accessible.name), from the text it shows or the meaning of its symbol.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import Korvane.Island
import Korvane.Ui

T.AbstractButton {
    id: button

    // IslandButtonStyle.Rounded (with cornerRadius), .Tool, .Tab, .Capsule or .Text.
    property int kind: IslandButtonStyle.Text
    property real cornerRadius: 0
    // The desktop's accessibility settings.
    property bool reduceMotion: IslandAccessibility.reduceMotion
    property bool increasedContrast: IslandAccessibility.increasedContrast
    // The hover state the look follows: the pointer's, unless a preview shows another.
    property bool pointerOver: button.hovered
    // Whether the focus frame shows: focus that came from Tab, unless a preview shows another.
    property bool keyboardFocused: button.visualFocus
    // The area its tooltip stands clear of: the open island's band and tools row, for a button of
    // theirs, whose neighbours the pointer moves along; none: the tip stands over the button.
    property Item tipClearOf: null

    hoverEnabled: true
    padding: 0
    Accessible.role: Accessible.Button
    // A use says whether the button reads as chosen (Accessible.checked). Qt Quick's button writes
    // its own checked state over that as it is made while a screen reader runs, so the chosen
    // segment or category read as not chosen: its own state follows the use's, and what it writes
    // is what the use says. The button never checks itself on a click.
    checked: button.Accessible.checked
    Accessible.onPressAction: {
        if (button.enabled)
            button.clicked()
    }
    implicitWidth: contentItem ? contentItem.implicitWidth : 0
    implicitHeight: contentItem ? contentItem.implicitHeight : 0

    IslandHover.lit: look.lit
    IslandHover.arrivals: look.arrivals
    IslandHover.fadeMilliseconds: look.hoverFadeDuration

    scale: look.scale
    opacity: look.opacity

    Behavior on scale {
        NumberAnimation {
            duration: look.scaleDuration
            easing: look.scaleEasing
        }
    }

    IslandButtonStyle {
        id: look

        kind: button.kind
        cornerRadius: button.cornerRadius
        hovered: button.pointerOver
        enabled: button.enabled
        pressed: button.down
        reduceMotion: button.reduceMotion
        increasedContrast: button.increasedContrast
    }

    // Made: the highlights made from now on fade in; those made with the button show its state
    // at once.
    property bool made: false
    Component.onCompleted: made = true

    // Tools and tabs: a capsule behind the label; rounded and capsule buttons: a faint light over
    // it (a button of one kind never lights the other). The light, and Tab's focus frame, are made
    // while they show, and the light goes once it has faded out: most of a page's buttons rest,
    // unlit and without the keyboard, and their lights and frames took half the time a page of a
    // hundred buttons (the Emoji page's cells) took to make. Out of the scene while faded,
    // nothing of them is walked at each frame by the software renderer.
    Loader {
        id: light

        readonly property bool behind: button.kind === IslandButtonStyle.Tool
                                       || button.kind === IslandButtonStyle.Tab
        readonly property real target: behind ? look.behindOpacity : look.aboveOpacity
        // The light's opacity as it fades, which its light tells.
        property real fading: 0

        z: behind ? -1 : 1
        width: button.width
        height: button.height
        active: target > 0 || fading > 0
        onLoaded: (item as IslandButtonHighlight).shown = true

        sourceComponent: IslandButtonHighlight {
            radius: light.behind || look.capsuleAbove ? height / 2 : button.cornerRadius
            target: light.target
            fades: button.enabled
            shown: !button.made
            duration: look.hoverFadeDuration
            onOpacityChanged: light.fading = opacity
        }
    }

    // The keyboard's focus, from Tab (not a click's): a frame around the button.
    Loader {
        z: 2
        width: button.width
        height: button.height
        active: button.keyboardFocused

        sourceComponent: FocusFrame {
            visible: true
            darkSurface: true
            cornerRadius: look.capsuleAbove || button.kind === IslandButtonStyle.Tool
                          || button.kind === IslandButtonStyle.Tab ? button.height / 2 : button.cornerRadius
        }
    }
}
