// The assistant's button in the island's band: a click toggles the assistant panel, a hold opens
// the assistant menu. While the assistant listens its face is a filled accent circle with a black
// symbol and the blinking recording dot; otherwise the symbol is dimmed white, brighter under the
// pointer and while the menu is open. The face's bounds go to the view model, where the menu
// reads them, whenever the menu asks; the whole strip as high as the band's reach takes the
// click. Assistive tools press it like a click; its "Choose a Tab" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandAssistantViewModel.
    required property var assistant
    required property real size

    kind: IslandButtonStyle.Tab
    implicitWidth: size
    implicitHeight: assistant.buttonFrameHeight
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.assistant.buttonHelp
        // Hidden while the button's menu shows, which opens over the tip's place.
        popupOpen: button.assistant.menuOpen
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("AI Assistant")
    Accessible.description: assistant.buttonValue

    onClicked: assistant.clicked()
    onPressed: assistant.pressed(pressX, pressY)
    onReleased: assistant.released()
    onCanceled: assistant.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) assistant.moved(pressX, pressY)
    onPressYChanged: if (down) assistant.moved(pressX, pressY)

    // "Choose a Tab" for assistive tools: opens the menu as a hold does.
    NamedAction {
        name: qsTr("Choose a Tab")
        onTriggered: button.assistant.openMenu()
    }

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.assistant.buttonFrameHeight

        Rectangle {
            id: face

            anchors.centerIn: parent
            width: button.size
            height: button.size
            radius: width / 2
            color: button.assistant.listening
                   ? ThemeColours.assistantAccent
                   : ThemeColours.withAlpha(ThemeColours.islandHighlight, button.assistant.menuOpen ? 0.2 : 0)

            Component.onCompleted: publish()

            Connections {
                target: button.assistant

                function onAnchorRequested() {
                    face.publish()
                }
            }

            function publish() {
                const bounds = face.mapToItem(null, 0, 0, face.width, face.height)
                button.assistant.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
            }

            IslandSymbol {
                anchors.centerIn: parent
                symbol: button.assistant.buttonSymbol
                size: IslandChromeLook.bandFontSize
                weight: Font.DemiBold
                color: button.assistant.listening ? ThemeColours.islandFill
                                                  : button.assistant.menuOpen ? ThemeColours.islandText
                                                                              : tint.color

                IslandHoverColor {
                    id: tint

                    resting: ThemeColours.islandSymbolResting
                    hovered: ThemeColours.islandSymbolHovered
                }
            }

            IslandRecordingDot {
                visible: button.assistant.listening
                blink: button.assistant
                diameter: IslandAssistantTheme.buttonDot
                x: face.width - width + IslandAssistantTheme.buttonDotShift
                y: -IslandAssistantTheme.buttonDotShift
            }
        }
    }
}
