// A running clock label: the time since `since` ("0:05", "12:34", or "1:02:03" from an hour on),
// never negative, shown as it stands in tabular digits. It changes on every whole second counted
// from `since`, and only then.
import QtQuick
import Korvane.Island

Text {
    id: elapsed

    property date since
    property date now: new Date()

    text: IslandMarks.elapsedText(elapsed.since, elapsed.now)
    textFormat: Text.PlainText
    maximumLineCount: 1

    onSinceChanged: tick()
    Component.onCompleted: tick()

    function tick() {
        now = new Date()
        clock.interval = IslandMarks.elapsedNextTick(since, now)
        clock.restart()
    }

    Timer {
        id: clock

        running: elapsed.visible
        onTriggered: elapsed.tick()
    }
}
