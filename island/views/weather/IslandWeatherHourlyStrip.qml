// The forecast's hourly strip: the hour in progress, the coming hours and the sunrises and
// sunsets between them, scrolling sideways with a fade at each edge it can scroll towards and,
// while the pointer is over it, a round button there that pages by about one strip width (the
// model works out where a step ends).
// The content items it gives its buttons carry ids and so are made at once, not deferred.
// Qt 6.4's qmllint sees neither the delegates' required properties nor the ids used inside them.
// qmllint disable unqualified deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: strip

    property IslandWeatherPageModel weather: null
    readonly property real overflow: Math.max(list.contentWidth - list.width, 0)
    // The pointer is over the strip: its page buttons show. A picture of them sets it.
    property bool pointerOver: hover.hovered
    property alias contentX: list.contentX

    objectName: "weatherHourlyStrip"

    clip: true

    ListView {
        id: list

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.fill: parent
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        interactive: true
        model: strip.weather ? strip.weather.hours : []
        delegate: IslandWeatherColumn {
            required property var modelData

            height: list.height
            width: implicitWidth
            column: modelData
        }

        // A page button's step glides on the 0.35 s spring.
        Behavior on contentX {
            enabled: !list.moving
            NumberAnimation {
                duration: ThemeMotion.spring035.duration
                easing: ThemeMotion.spring035.easing
            }
        }
    }
    HoverHandler { id: hover }

    Repeater {
        model: [false, true]

        Item {
            id: edge

            required property bool modelData
            readonly property bool later: modelData

            x: later ? strip.width - width : 0
            width: 30
            height: strip.height
            visible: later ? list.contentX < strip.overflow - 4 : list.contentX > 4

            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: edge.later ? IslandWeatherLook.stripFadeClear
                                                                  : IslandWeatherLook.stripFade }
                    GradientStop { position: 1; color: edge.later ? IslandWeatherLook.stripFade
                                                                  : IslandWeatherLook.stripFadeClear }
                }
            }
            IslandButton {
                id: scrollButton

                anchors.centerIn: parent
                kind: IslandButtonStyle.Tool
                opacity: strip.pointerOver ? 1 : 0
                enabled: strip.pointerOver
                Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                Accessible.name: edge.later ? qsTr("Later Hours") : qsTr("Earlier Hours")
                onClicked: list.contentX = strip.weather.stripStep(list.contentX, strip.overflow,
                                                                   list.width, edge.later)
                contentItem: Rectangle {
                    implicitWidth: 22
                    implicitHeight: 22
                    radius: IslandWeatherLook.pageButtonRadius
                    color: IslandWeatherLook.pageButtonFill

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: edge.later ? "chevron.right" : "chevron.left"
                        size: 10
                        weight: Font.Bold
                        color: ThemeColours.islandText
                    }
                }

                HoverToolTip {
                    control: scrollButton
                    hovering: scrollButton.hovered
                    text: scrollButton.Accessible.name
                }
            }
        }
    }
}
