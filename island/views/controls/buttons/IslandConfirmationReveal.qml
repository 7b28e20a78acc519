// The place where a two-step button's confirmation stands (the red "Clear History" capsule in the
// trash button's place): its content grows from nine tenths at its trailing edge as it fades in,
// and shrinks back as it fades out, on the 0.2 s spring of the change that shows or hides it.
// Fading out, it takes no input; a confirmation that was pressed calls `goAtOnce()` first and
// leaves without a motion. It is as large as its content.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: reveal

    // Whether the confirmation is asked for.
    property bool shown: false
    default property alias content: body.data
    // Set by goAtOnce() until the confirmation is asked for again.
    property bool pressedAway: false

    function goAtOnce() {
        pressedAway = true
    }

    implicitWidth: body.childrenRect.width
    implicitHeight: body.childrenRect.height
    opacity: shown ? 1 : 0
    scale: shown ? 1 : IslandChromeLook.confirmationFromScale
    visible: opacity > 0
    enabled: shown
    transformOrigin: Item.Right
    onShownChanged: if (shown) pressedAway = false

    Behavior on opacity {
        enabled: !reveal.pressedAway
        NumberAnimation {
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }
    Behavior on scale {
        enabled: !reveal.pressedAway
        NumberAnimation {
            duration: ThemeMotion.spring020.duration
            easing: ThemeMotion.spring020.easing
        }
    }

    Item {
        id: body

        anchors.fill: parent
    }
}
