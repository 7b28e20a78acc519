// The island's screenshot button among the tools, from an IslandScreenshotViewModel: the camera
// symbol in a 28-point capsule (clear with white content, white with black content while the
// screenshots page is open, the accent with black content while busy), or the seconds left of a
// countdown counting down. A click takes an area screenshot or cancels the countdown; holding it
// opens the screenshots page (and swallows the click that ends the hold). It publishes its bounds
// whenever the screenshot card asks. Assistive tools press it like a click; its "More Options"
// opens the page.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandScreenshotViewModel.
    required property var screenshot
    readonly property bool dark: screenshot.fill !== IslandScreenshotViewModel.Clear
    readonly property color content: dark ? ThemeColours.islandOnAccent
                                          : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)

    kind: IslandButtonStyle.Tab
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.screenshot.buttonHelp
        delay: 500
        clearOf: button.tipClearOf
    }
    Accessible.name: qsTr("Screenshot")
    Accessible.description: screenshot.buttonValue
    Accessible.checkable: screenshot.selected
    Accessible.checked: screenshot.selected

    onClicked: screenshot.clicked()
    onPressed: screenshot.pressed(pressX, pressY)
    onReleased: screenshot.released()
    onCanceled: screenshot.released()
    // While held the press point follows the pointer; a move of more than 10 points is no hold.
    onPressXChanged: if (down) screenshot.moved(pressX, pressY)
    onPressYChanged: if (down) screenshot.moved(pressX, pressY)

    Component.onCompleted: publish()

    Connections {
        target: button.screenshot

        function onAnchorRequested() {
            button.publish()
        }
    }

    function publish() {
        const bounds = button.mapToItem(null, 0, 0, button.width, button.height)
        button.screenshot.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
    }

    // "More Options" for assistive tools: opens the screenshots page.
    NamedAction {
        name: qsTr("More Options")
        onTriggered: button.screenshot.showPage()
    }

    contentItem: Rectangle {
        implicitWidth: ThemeMetrics.islandToolButtonSize
        implicitHeight: ThemeMetrics.islandToolButtonSize
        radius: height / 2
        color: button.screenshot.fill === IslandScreenshotViewModel.Accent
               ? IslandScreenshotsTheme.accent
               : button.screenshot.fill === IslandScreenshotViewModel.White ? ThemeColours.islandText
                                                                            : "transparent"

        IslandSymbol {
            anchors.centerIn: parent
            visible: button.screenshot.buttonText === ""
            symbol: button.screenshot.buttonSymbol
            size: IslandScreenshotsTheme.symbolFont
            weight: Font.Medium
            color: button.content
        }

        Text {
            id: seconds

            anchors.centerIn: parent
            visible: button.screenshot.buttonText !== ""
            text: button.screenshot.buttonText
            textFormat: Text.PlainText
            font.pixelSize: IslandScreenshotsTheme.secondsFont
            font.bold: true
            color: button.content

            // The number counts down: each new one slides in from above.
            Behavior on text {
                enabled: !button.reduceMotion

                SequentialAnimation {
                    PropertyAction {
                        target: seconds
                        property: "anchors.verticalCenterOffset"
                        value: -4
                    }
                    PropertyAction {}
                    NumberAnimation {
                        target: seconds
                        property: "anchors.verticalCenterOffset"
                        to: 0
                        duration: 150
                        easing.type: Easing.OutQuad
                    }
                }
            }
        }
    }
}
