// The microphone tool's round button: "mic" at rest, crossed out on the muted red while every
// microphone is muted, black on white while the Microphone page is the island's page. A tap mutes
// or unmutes them all; holding it 0.4 s (moving at most 10 points) opens the Microphone page, and
// the click that ends the hold does nothing. Assistive tools press it like a click; its
// "Microphone" opens the page.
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
    onClicked: microphone.clicked()
    onPressed: microphone.pressed(pressX, pressY)
    onReleased: microphone.released()
    onCanceled: microphone.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) microphone.moved(pressX, pressY)
    onPressYChanged: if (down) microphone.moved(pressX, pressY)

    // "Microphone" for assistive tools: opens the Microphone page as a hold does.
    NamedAction {
        name: qsTr("Microphone")
        onTriggered: button.microphone.showPage()
    }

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
}
