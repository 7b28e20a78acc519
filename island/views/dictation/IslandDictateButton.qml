// The round Dictate control among the island's tools, from an IslandDictationViewModel: a disc
// 28 across, clear when idle, white while the Quick Controls page is open with no dictation, in
// the style's tint while a dictation runs, with its mark (the waveform, the voice bars, the
// thinking dots or a tick) in black on a disc and in white otherwise. A click toggles dictation;
// holding it for 0.4 seconds (moving less than 10 points) opens Quick Controls, and the click
// that ends that hold does nothing. Assistive tools press it to toggle; its "Quick Controls"
// opens the page.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    required property var dictation
    // The least hold that opens Quick Controls, and how far the pointer may move during it.
    property int holdDuration: 400
    property real holdSlop: 10

    readonly property color markColor: dictation.buttonBlack ? ThemeColours.islandCapsuleContent
                                                             : IslandDictationTheme.buttonIdleSymbol

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.dictation.buttonHelp
        delay: 0
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Dictate")
    Accessible.description: dictation.buttonValue
    Accessible.selected: dictation.buttonSelected

    onPressed: {
        hold.startX = pressX
        hold.startY = pressY
        hold.restart()
    }
    onPressXChanged: hold.follow()
    onPressYChanged: hold.follow()
    onReleased: {
        hold.stop()
        dictation.released()
    }
    onCanceled: {
        hold.stop()
        dictation.released()
    }
    onClicked: dictation.click()

    // "Quick Controls" for assistive tools: opens the Quick Controls page as a hold does.
    NamedAction {
        name: qsTr("Quick Controls")
        onTriggered: button.dictation.openQuickControls()
    }

    Timer {
        id: hold

        property real startX
        property real startY

        function follow() {
            if (running && Math.hypot(button.pressX - startX, button.pressY - startY)
                    > button.holdSlop)
                stop()
        }

        interval: button.holdDuration
        onTriggered: button.dictation.longPress()
    }

    contentItem: Item {
        implicitWidth: IslandDictationTheme.button
        implicitHeight: IslandDictationTheme.button

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: button.dictation.buttonFill === IslandDictationViewModel.White
                   ? ThemeColours.islandText
                   : button.dictation.buttonFill === IslandDictationViewModel.Tint
                     ? button.dictation.tint
                     : "transparent"

            Behavior on color {
                enabled: !button.reduceMotion

                ColorAnimation {
                    duration: ThemeMotion.dictationSpring.duration
                    easing: ThemeMotion.dictationSpring.easing
                }
            }
        }
        IslandVoiceBars {
            anchors.centerIn: parent
            visible: button.dictation.buttonMark === IslandDictationViewModel.Bars
            tint: button.markColor
            count: 4
            tallest: IslandDictationTheme.buttonBarsTallest
            recorder: button.dictation.recorder
        }
        IslandThinkingDots {
            anchors.centerIn: parent
            visible: button.dictation.buttonMark === IslandDictationViewModel.Dots
            tint: button.markColor
            diameter: IslandDictationTheme.buttonDot
        }
        SymbolIcon {
            anchors.centerIn: parent
            visible: button.dictation.buttonMark === IslandDictationViewModel.Checkmark
            symbol: "checkmark"
            size: IslandDictationTheme.buttonTick
            weight: Font.Bold
            color: button.markColor
        }
        IslandSymbol {
            anchors.centerIn: parent
            visible: button.dictation.buttonMark === IslandDictationViewModel.Waveform
            symbol: "waveform"
            size: IslandDictationTheme.buttonWaveform
            weight: Font.DemiBold
            color: button.markColor
        }
    }
}
