// The stopwatch's button among the island's tools, from an IslandStopwatchViewModel: the outline
// stopwatch on a clear capsule while off; the filled symbol and the time, in the stopwatch's tint
// on the tint at 22 % while paused, and black on the tint while running. A click starts, pauses or
// continues it; holding it resets it (and swallows the click that ends the hold). Assistive tools
// press it like a click; its "Reset" resets it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandStopwatchViewModel.
    required property var stopwatch
    readonly property bool off: stopwatch.standing === IslandStopwatchViewModel.Off
    readonly property color content: stopwatch.standing === IslandStopwatchViewModel.Running
                                     ? ThemeColours.islandOnAccent
                                     : off ? ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
                                           : ThemeColours.stopwatchTint

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.stopwatch.help
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Stopwatch")
    Accessible.description: stopwatch.accessibilityValue

    onClicked: stopwatch.clicked()
    onPressed: stopwatch.pressed(pressX, pressY)
    onReleased: stopwatch.released()
    onCanceled: stopwatch.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) stopwatch.moved(pressX, pressY)
    onPressYChanged: if (down) stopwatch.moved(pressX, pressY)

    // "Reset" for assistive tools.
    NamedAction {
        name: qsTr("Reset")
        onTriggered: button.stopwatch.reset()
    }

    contentItem: Rectangle {
        implicitWidth: Math.max(ThemeMetrics.islandToolButtonSize, label.implicitWidth
                                + (button.off ? 0 : 2 * ThemeMetrics.islandStopwatchButtonPadding))
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.stopwatch.standing === IslandStopwatchViewModel.Running
               ? ThemeColours.stopwatchTint
               : button.stopwatch.standing === IslandStopwatchViewModel.Paused
                 ? ThemeColours.withAlpha(ThemeColours.stopwatchTint, 0.22) : "transparent"

        Row {
            id: label

            anchors.centerIn: parent
            spacing: ThemeMetrics.islandStopwatchLabelGap

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: button.stopwatch.symbol
                size: ThemeType.islandStopwatchSymbolFont
                weight: Font.Medium
                color: button.content
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.off
                text: button.stopwatch.timeText
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.islandStopwatchTimeFont
                font.bold: true
                color: button.content
            }
        }
    }
}
