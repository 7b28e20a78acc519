// The keep-awake tool's button among the island's tools, from an IslandKeepAwakeViewModel: the cup
// on a clear capsule while off; the filled cup in black on amber while on, followed by infinity
// until stopped or the time left, with a green dot over the cup while the user is shown as active.
// A click keeps the computer awake or lets it sleep again; holding it opens the keep-awake menu,
// whose place it publishes as its bounds whenever the menu asks. Assistive tools press it like a
// click; its "Choose How Long" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandKeepAwakeViewModel.
    required property var keepAwake
    readonly property color content: keepAwake.on ? ThemeColours.islandFill
                                                  : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.keepAwake.help
        // Hidden while the button's menu shows, which opens over the tip's place.
        popupOpen: button.keepAwake.menuOpen
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Keep Awake")
    Accessible.description: keepAwake.accessibilityValue

    onClicked: keepAwake.clicked()
    onPressed: keepAwake.pressed(pressX, pressY)
    onReleased: keepAwake.released()
    onCanceled: keepAwake.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) keepAwake.moved(pressX, pressY)
    onPressYChanged: if (down) keepAwake.moved(pressX, pressY)

    Component.onCompleted: publish()

    Connections {
        target: button.keepAwake

        function onAnchorRequested() {
            button.publish()
        }
    }

    function publish() {
        const bounds = button.mapToItem(null, 0, 0, button.width, button.height)
        button.keepAwake.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
    }

    // "Choose How Long" for assistive tools: opens the menu.
    NamedAction {
        name: qsTr("Choose How Long")
        onTriggered: button.keepAwake.openMenu()
    }

    contentItem: Rectangle {
        implicitWidth: Math.max(ThemeMetrics.islandToolButtonSize,
                                row.implicitWidth + (button.keepAwake.on ? 18 : 0))
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.keepAwake.on ? ThemeColours.keepAwakeAmber : "transparent"

        Row {
            id: row

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingXs

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: button.keepAwake.symbol
                size: 13
                weight: Font.Medium
                color: button.content

                IslandPresenceDot {
                    visible: button.keepAwake.showsPresence
                    diameter: 6
                    ring: ThemeColours.keepAwakeAmber
                    ringWidth: button.keepAwake.presenceRing(6)
                    // Centred on the cup's top-trailing corner, 3 points right and 2 up.
                    x: parent.width + 3 - width / 2
                    y: -2 - height / 2
                }
            }
            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: button.keepAwake.showsInfinity
                symbol: "infinity"
                size: 11
                weight: Font.Bold
                color: button.content
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                text: button.keepAwake.timeText
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.bold: true
                color: button.content
            }
        }
    }
}
