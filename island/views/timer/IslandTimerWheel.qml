// One wheel of the timer's dial, 50 wide: a chevron up, the unit's two-digit number in a box that
// brightens while the pointer is over the wheel, a chevron down and the unit's word. The chevrons,
// scrolling over the wheel and the adjust actions of assistive tools step it, and a click on its
// number takes the digits typed next (framed in the accent while it does); scrolling over it
// moves nothing behind it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: wheel

    // An IslandTimerPageModel and one of its wheels (unit, value, text, label).
    required property var page
    required property var wheelData

    implicitWidth: IslandTimerTheme.wheelWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.SpinBox
    Accessible.name: wheelData.label
    Accessible.description: String(wheelData.value)
    Accessible.onIncreaseAction: page.step(wheelData.unit, 1)
    Accessible.onDecreaseAction: page.step(wheelData.unit, -1)

    HoverHandler {
        id: hover
    }

    WheelHandler {
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: function(event) {
            wheel.page.scroll(wheel.wheelData.unit, event.pixelDelta.y, event.angleDelta.y,
                              event.inverted, event.phase === Qt.ScrollMomentum)
            event.accepted = true
        }
    }

    Column {
        id: column

        width: parent.width

        component Chevron: IslandButton {
            id: chevron

            property string symbol
            property int steps

            width: IslandTimerTheme.wheelWidth
            height: IslandTimerTheme.wheelChevronHeight
            kind: IslandButtonStyle.Rounded
            cornerRadius: IslandTimerTheme.wheelChevronRadius
            Accessible.ignored: true
            onClicked: wheel.page.step(wheel.wheelData.unit, steps)

            contentItem: Item {
                implicitWidth: IslandTimerTheme.wheelWidth
                implicitHeight: IslandTimerTheme.wheelChevronHeight

                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: chevron.symbol
                    size: IslandTimerTheme.wheelChevronFont
                    weight: Font.Bold
                    color: tint.color

                    IslandHoverColor {
                        id: tint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                        hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                    }
                }
            }
        }

        Chevron {
            symbol: "chevron.up"
            steps: 1
        }
        Rectangle {
            readonly property bool typing: wheel.page.typingUnit === wheel.wheelData.unit

            width: IslandTimerTheme.wheelWidth
            height: IslandTimerTheme.wheelValueHeight
            radius: IslandTimerTheme.wheelRadius
            color: ThemeColours.withAlpha(ThemeColours.islandText, typing || hover.hovered ? 0.1 : 0.04)
            border.width: typing ? ThemeMetrics.spacingHairline : 0
            border.color: IslandTimerTheme.accent
            // It reads as it shows, by its digits; the wheel around it reads by its unit's word.
            Accessible.role: wheel.page.canType ? Accessible.Button : Accessible.StaticText
            Accessible.name: wheel.wheelData.text
            Accessible.onPressAction: wheel.page.startTyping(wheel.wheelData.unit)

            // A click takes the keyboard: the digits typed go into this wheel.
            TapHandler {
                enabled: wheel.page.canType
                onTapped: wheel.page.startTyping(wheel.wheelData.unit)
            }

            Behavior on color {
                ColorAnimation {
                    duration: 120
                    easing.type: Easing.OutQuad
                }
            }

            Text {
                anchors.centerIn: parent
                text: parent.typing && wheel.page.typedText !== "" ? wheel.page.typedText
                                                                   : wheel.wheelData.text
                textFormat: Text.PlainText
                font.pixelSize: IslandTimerTheme.wheelValueFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                Accessible.ignored: true
            }
        }
        Chevron {
            symbol: "chevron.down"
            steps: -1
        }
        Text {
            width: IslandTimerTheme.wheelWidth
            horizontalAlignment: Text.AlignHCenter
            text: wheel.wheelData.label
            textFormat: Text.PlainText
            font.pixelSize: IslandTimerTheme.wheelUnitFont
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.round(IslandTimerTheme.wheelUnitFont * 0.7)
            maximumLineCount: 1
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
            Accessible.ignored: true
        }
    }
}
