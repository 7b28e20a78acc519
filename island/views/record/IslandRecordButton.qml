// The island's record button among the tools, from an IslandRecordViewModel: the record symbol
// at rest; while a recording counts down, runs, pauses or is saved, a capsule (red, or orange
// while paused) with the symbol and the seconds left or the clock, whose filled symbol pulses
// while the clock runs. A click starts, cancels or stops a recording; holding the idle button
// opens the record menu, whose place it publishes as its bounds whenever the menu asks.
// Assistive tools press it like a click; its "More Options" opens the menu.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandRecordViewModel.
    required property var record

    // The looks' sizes: the idle symbol in its 28-point circle, the capsule's label.
    readonly property real faceSize: ThemeMetrics.islandToolButtonSize
    readonly property real idleSymbolSize: 13
    readonly property real capsuleFont: 12
    readonly property bool hasCapsule: record.capsule !== IslandRecordViewModel.NoCapsule

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.record.buttonHelp
        // Hidden while the button's menu shows, which opens over the tip's place.
        popupOpen: button.record.menuOpen
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Screen Recording")
    Accessible.description: record.buttonValue

    onClicked: record.clicked()
    onPressed: record.pressed(pressX, pressY)
    onReleased: record.released()
    onCanceled: record.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) record.moved(pressX, pressY)
    onPressYChanged: if (down) record.moved(pressX, pressY)

    Component.onCompleted: publish()

    Connections {
        target: button.record

        function onAnchorRequested() {
            button.publish()
        }
    }

    function publish() {
        const bounds = button.mapToItem(null, 0, 0, button.width, button.height)
        button.record.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
    }

    // "More Options" for assistive tools: opens the menu of the idle button.
    NamedAction {
        visible: button.record.idle
        name: qsTr("More Options")
        onTriggered: button.record.openMenu()
    }

    contentItem: Item {
        implicitWidth: button.hasCapsule ? Math.max(button.faceSize,
                                                    label.implicitWidth + 2 * ThemeMetrics.islandRecordCapsuleMargin)
                                         : button.faceSize
        implicitHeight: button.faceSize

        IslandSymbol {
            anchors.centerIn: parent
            visible: !button.hasCapsule
            symbol: button.record.buttonSymbol
            size: button.idleSymbolSize
            weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
        }

        Rectangle {
            anchors.fill: parent
            visible: button.hasCapsule
            radius: height / 2
            color: button.record.capsule === IslandRecordViewModel.Orange
                   ? ThemeColours.islandOrange
                   : ThemeColours.islandRecordingRed

            Row {
                id: label

                anchors.centerIn: parent
                spacing: ThemeMetrics.islandRecordCapsuleSpacing

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: button.record.buttonSymbol
                    size: button.capsuleFont
                    weight: Font.Bold
                    color: ThemeColours.islandText
                    opacity: button.record.symbolOpacity

                    Behavior on opacity {
                        enabled: !button.reduceMotion && button.record.pulses

                        NumberAnimation {
                            duration: button.record.pulseDuration
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: button.record.buttonText
                    textFormat: Text.PlainText
                    font.pixelSize: button.capsuleFont
                    font.bold: true
                    color: ThemeColours.islandText
                }
            }
        }
    }
}
