// One key of the calculator's keypad: its face (a text, a symbol, or the two angle units with the
// current one lit) on its rounded fill, brightened for a moment when the same key is typed on
// the keyboard, with the key's help in the program's tip. A click presses it; the delete key also
// clears everything when held for half a second.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // A map of the page model's keypad rows: id, face, text, textSize, width, height, fill, ink,
    // accent, name, tooltip, selected, degrees, typed.
    required property var key
    required property IslandCalculatorPageModel calculator
    readonly property int typed: key.typed

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandCalculatorLook.keyRadius
    Accessible.name: key.name
    Accessible.selected: key.selected
    onClicked: calculator.pressKey(key.id)

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.key.tooltip
        delay: 0
    }

    // A key typed again changes the count and flashes again.
    onTypedChanged: {
        if (typed < 0)
            return
        fade.stop()
        flash.opacity = IslandCalculatorLook.flashOpacity
        flashHold.restart()
    }

    // Where the pointer went down: a hold that moves further than the slop is no long press.
    property point holdStart

    onPressedChanged: {
        if (pressed && key.id === "delete") {
            holdStart = Qt.point(pressX, pressY)
            deleteHold.restart()
        } else {
            deleteHold.stop()
        }
    }
    onPressXChanged: keepHoldWithinSlop()
    onPressYChanged: keepHoldWithinSlop()

    function keepHoldWithinSlop() {
        if (deleteHold.running
                && Math.hypot(pressX - holdStart.x, pressY - holdStart.y) > IslandCalculatorLook.holdSlop)
            deleteHold.stop()
    }

    Timer {
        id: deleteHold

        interval: IslandCalculatorLook.deleteHold
        onTriggered: button.calculator.holdDelete()
    }

    Timer {
        id: flashHold

        interval: IslandCalculatorLook.flashHold
        onTriggered: fade.restart()
    }

    NumberAnimation {
        id: fade

        target: flash
        property: "opacity"
        to: 0
        duration: IslandCalculatorLook.flashFade
        easing.type: Easing.OutQuad
    }

    contentItem: Rectangle {
        implicitWidth: button.key.width
        implicitHeight: button.key.height
        radius: IslandCalculatorLook.keyRadius
        color: button.key.fill

        // The key's face, the one its kind shows: made alone, not beside the two it does not.
        Loader {
            anchors.fill: parent
            anchors.leftMargin: ThemeMetrics.spacingXxs
            anchors.rightMargin: ThemeMetrics.spacingXxs
            sourceComponent: button.key.face === "symbol" ? symbolFace
                             : button.key.face === "units" ? unitsFace : textFace
        }

        Component {
            id: textFace

            Text {
                text: button.key.text
                textFormat: Text.PlainText
                color: button.key.ink
                font.pixelSize: button.key.textSize
                font.weight: Font.Medium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: button.key.textSize * 0.7
                maximumLineCount: 1
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }

        Component {
            id: symbolFace

            Item {
                IslandSymbol {
                    anchors.centerIn: parent
                    symbol: button.key.text
                    size: IslandCalculatorLook.keySymbol
                    weight: Font.DemiBold
                    color: button.key.ink
                }
            }
        }

        Component {
            id: unitsFace

            Item {
                Column {
                    anchors.centerIn: parent
                    spacing: 0

                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Deg")
                        textFormat: Text.PlainText
                        font.pixelSize: IslandCalculatorLook.unitsFont
                        font.weight: button.key.degrees ? Font.Bold : Font.Medium
                        color: button.key.degrees ? button.key.accent : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Rad")
                        textFormat: Text.PlainText
                        font.pixelSize: IslandCalculatorLook.unitsFont
                        font.weight: button.key.degrees ? Font.Medium : Font.Bold
                        color: button.key.degrees ? ThemeColours.withAlpha(ThemeColours.islandText, 0.35) : button.key.accent
                    }
                }
            }
        }

        // The flash, brightening the key.
        Rectangle {
            id: flash

            anchors.fill: parent
            radius: IslandCalculatorLook.keyRadius
            color: ThemeColours.islandHighlight
            opacity: 0
        }
    }
}
