// A highlight of IslandButton: its frame in the island's highlight colour at the opacity
// `target`, easing there over `duration` while `fades` (a disabled button changes at once). Made
// with `shown` false it stands at nothing until shown, and so fades in.
import QtQuick
import Korvane.Ui

Rectangle {
    id: highlight

    required property real target
    property bool fades: true
    property bool shown: true
    property int duration: 0

    color: ThemeColours.islandHighlight
    opacity: highlight.shown ? highlight.target : 0
    visible: opacity > 0
    enabled: highlight.shown && highlight.target > 0

    Behavior on opacity {
        enabled: highlight.fades

        NumberAnimation {
            duration: highlight.duration
            easing.type: Easing.OutQuad
        }
    }
}
