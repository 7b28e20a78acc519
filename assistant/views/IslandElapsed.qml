// The time elapsed since `since` ("12:34", or "1:02:03" past an hour), never negative, in
// tabular digits, refreshed every second. `format` is the view model that words it.
import QtQuick

Text {
    id: elapsed

    property date since
    property var format
    property date now: new Date()

    text: elapsed.format ? elapsed.format.elapsedText(elapsed.since, elapsed.now) : ""
    textFormat: Text.PlainText

    Timer {
        interval: 1000
        repeat: true
        running: elapsed.visible
        triggeredOnStart: true
        onTriggered: elapsed.now = new Date()
    }
}
