// A symbol's bounce: set as the symbol's transform, bounce() lifts it `lift` pixels in `rise`
// milliseconds and lets it fall back, bouncing on its resting place, in `fall`. The island's tool
// and tab symbols bounce as the pointer arrives; the first-run window's tiles as its page appears.
import QtQuick

Translate {
    id: lifted

    property real lift: 3
    property int rise: 110
    property int fall: 260

    function bounce() {
        lifted.run.restart()
    }

    readonly property SequentialAnimation run: SequentialAnimation {
        NumberAnimation {
            target: lifted
            property: "y"
            to: -lifted.lift
            duration: lifted.rise
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: lifted
            property: "y"
            to: 0
            duration: lifted.fall
            easing.type: Easing.OutBounce
        }
    }
}
