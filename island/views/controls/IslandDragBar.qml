// The island's thin drag bar, for a song's position and the volumes: a 4-point capsule track in
// faint white whose fill, in `tint`, is as wide as the value's share of the bar (never less than
// 4 points), centred in the height its caller gives, all of which the pointer grabs. A press or
// drag moves the fill to the pointer at once; a `continuous` bar reports every step through
// `changeRequested`, any bar reports where the drag ends, then shows its `value` again. A bar that
// is not `interactive` takes no pointer. For assistive tools it is one slider with its `label`,
// stepping a tenth.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: bar

    // The fraction shown while no drag runs, 0 to 1 (drawn clamped).
    property real value: 0
    property color tint: ThemeColours.islandText
    property bool interactive: true
    property bool continuous: true
    property string label
    // The fraction under the pointer while a drag runs.
    property real dragValue: 0
    property bool dragging: false
    readonly property real shown: IslandDragBarLook.shownFraction(dragging ? dragValue : value)

    signal changeRequested(real fraction)

    Accessible.role: Accessible.Slider
    Accessible.name: label
    Accessible.onIncreaseAction: bar.step(0.1)
    Accessible.onDecreaseAction: bar.step(-0.1)

    function step(by) {
        if (bar.interactive)
            bar.changeRequested(IslandDragBarLook.shownFraction(bar.value + by))
    }
    function follow(x) {
        bar.dragValue = IslandDragBarLook.dragFraction(x, bar.width)
        bar.dragging = true
        if (bar.continuous)
            bar.changeRequested(bar.dragValue)
    }

    Rectangle {
        objectName: "dragBarTrack"
        anchors.verticalCenter: parent.verticalCenter
        width: bar.width
        height: IslandDragBarLook.track
        radius: height / 2
        color: IslandControlsTheme.dragBarTrack

        Rectangle {
            objectName: "dragBarFill"
            width: IslandDragBarLook.fillWidth(bar.shown, bar.width)
            height: parent.height
            radius: height / 2
            color: bar.tint
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: bar.interactive
        preventStealing: true
        // Assistive tools step the bar itself.
        Accessible.ignored: true
        onPressed: mouse => bar.follow(mouse.x)
        onPositionChanged: mouse => {
            if (bar.dragging)
                bar.follow(mouse.x)
        }
        onReleased: mouse => {
            const fraction = IslandDragBarLook.dragFraction(mouse.x, bar.width)
            bar.dragging = false
            bar.changeRequested(fraction)
        }
        onCanceled: bar.dragging = false
    }
}
