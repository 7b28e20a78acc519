// The microphone tool's round button: "mic" at rest, crossed out on the muted red while every
// microphone is muted, black on white while the Microphone page is the island's page. A tap mutes
// or unmutes them all; holding it 0.4 s (moving under 10 points) opens the Microphone page.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    required property IslandMicrophoneButtonModel microphone

    readonly property bool dark: microphone.muted || microphone.selected

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.microphone.help
        delay: 0
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Microphone")
    Accessible.description: microphone.accessibleValue
    Accessible.selected: microphone.selected
    onClicked: microphone.tapped()

    contentItem: Rectangle {
        implicitWidth: IslandMicrophoneTheme.button
        implicitHeight: IslandMicrophoneTheme.button
        radius: width / 2
        color: button.microphone.muted ? ThemeColours.microphoneMutedRed
             : button.microphone.selected ? ThemeColours.islandText : "transparent"

        IslandSymbol {
            anchors.centerIn: parent
            symbol: button.microphone.symbol
            size: IslandMicrophoneTheme.buttonSymbol
            weight: Font.DemiBold
            color: button.dark ? ThemeColours.islandFill : IslandMicrophoneTheme.buttonRest
        }
    }

    // The long press, alongside the button's own tap.
    TapHandler {
        longPressThreshold: 0.4
        dragThreshold: 10
        gesturePolicy: TapHandler.DragThreshold
        onLongPressed: button.microphone.longPressed()
    }
}
