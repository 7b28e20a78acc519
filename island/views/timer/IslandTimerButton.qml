// The timer's button among the island's tools, from an IslandTimerViewModel: the "timer" symbol
// alone on a 28-point circle while off (black on white while the Timer page shows); with the time
// left black on the accent while it runs, in the accent on a faint accent while paused, and the
// bell with 0:00 once it has finished. A click starts, pauses, resumes or stops the countdown;
// holding it opens the Timer page (and swallows the click that ends the hold). Assistive tools
// press it like a click; its "Choose How Long" opens the page. It reports where it stands in
// `space` to the view model, for the alert card beside it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandTimerViewModel.
    required property var timer
    // The item the alert card is laid over; null: no card.
    property Item space: null
    readonly property bool off: timer.standing === IslandTimerViewModel.Off
    readonly property bool paused: timer.standing === IslandTimerViewModel.Paused
    readonly property color content: off ? (timer.selected ? ThemeColours.islandOnAccent
                                                           : ThemeColours.withAlpha(ThemeColours.islandText, 0.88))
                                         : paused ? IslandTimerTheme.accent : ThemeColours.islandOnAccent

    function report() {
        if (space)
            timer.placeButton(button.mapToItem(space, 0, 0, width, height))
    }

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.timer.buttonHelp
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Timer")
    Accessible.description: timer.buttonValue
    Accessible.selected: timer.selected

    onClicked: timer.clicked()
    onPressed: timer.pressed(pressX, pressY)
    onReleased: timer.released()
    onCanceled: timer.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) timer.moved(pressX, pressY)
    onPressYChanged: if (down) timer.moved(pressX, pressY)

    // While the card shows, its pointer follows the button wherever the band lays it out.
    Timer {
        interval: 100
        repeat: true
        triggeredOnStart: true
        running: button.space !== null && button.timer.alertCardShown
        onTriggered: button.report()
    }

    // "Choose How Long" for assistive tools.
    NamedAction {
        name: qsTr("Choose How Long")
        onTriggered: button.timer.showPage()
    }

    contentItem: Rectangle {
        implicitWidth: Math.max(ThemeMetrics.islandToolButtonSize, label.implicitWidth
                                + (button.off ? 0 : 2 * IslandTimerTheme.buttonPadding))
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.off ? (button.timer.selected ? ThemeColours.islandText : "transparent")
                          : button.paused ? ThemeColours.withAlpha(IslandTimerTheme.accent, 0.22)
                                          : IslandTimerTheme.accent

        Row {
            id: label

            anchors.centerIn: parent
            spacing: IslandTimerTheme.labelGap

            IslandTimerBellGlyph {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.timer.standing === IslandTimerViewModel.Finished
                ringing: button.timer.ringing
                size: IslandTimerTheme.symbolFont
                color: button.content
            }
            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.timer.standing !== IslandTimerViewModel.Finished
                symbol: "timer"
                size: IslandTimerTheme.symbolFont
                weight: Font.Medium
                color: button.content
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: !button.off
                text: button.timer.timeText
                textFormat: Text.PlainText
                font.pixelSize: IslandTimerTheme.timeFont
                font.bold: true
                color: button.content
            }
        }
    }
}
