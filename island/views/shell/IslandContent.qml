// The inside of the open island: the column of the band, the tools row and the page of the current
// tab, at the edge the island hangs from (upside down for an island at the bottom edge), laid out
// by the content's view model. Switching pages cross-fades them; the toast shows at the far end
// of the column; in the free position the band and the tools row drag the island and a grabber
// shows at the top centre.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: content

    required property IslandContentViewModel viewModel
    required property IslandBandViewModel band
    // The model behind the Dictate button; null: the plain tool button.
    property IslandDictationViewModel dictation: null
    // The model behind the record button; null: the plain tool button.
    property IslandRecordViewModel record: null
    // The model behind the screenshot button; null: the plain tool button.
    property IslandScreenshotViewModel screenshot: null
    // The model behind the stopwatch button; null: the plain tool button.
    property IslandStopwatchViewModel stopwatch: null
    // The model behind the colour picker's button; null: the plain one.
    property IslandColorPickerButtonModel colorPicker: null
    // The model behind the camera mirror's button; null: the plain one.
    property IslandCameraMirrorButtonModel cameraMirror: null
    // The models behind the keep-awake, keyboard-lock and Focus tools' buttons; null: the plain
    // ones.
    property IslandKeepAwakeViewModel keepAwake: null
    property IslandKeyboardLockViewModel keyboardLock: null
    property IslandFocusViewModel focusTool: null
    // The model behind the microphone's button; null: the plain tool button.
    property IslandMicrophoneButtonModel microphone: null
    // The model behind the timer's button and its alert card; null: the plain tool button, no
    // card.
    property IslandTimerViewModel timer: null
    // The model of a picked colour, for the colour card; null: no card.
    property IslandColorResultModel colorResult: null
    property Item colorPickerButton: null
    // Motion off: pages and the toast change at once.
    property bool still: IslandAccessibility.reduceMotion

    width: viewModel.width
    height: viewModel.height

    IslandWindowDragArea {
        x: content.viewModel.dragArea.x
        y: content.viewModel.dragArea.y
        width: content.viewModel.dragArea.width
        height: content.viewModel.dragArea.height
        visible: content.viewModel.movable
        onBegan: content.viewModel.actions.moveIsland()
    }

    // The band and the tools row together, which the pointer moves along: the tooltips of their
    // buttons stand clear of it, over the page.
    Item {
        id: rows

        readonly property real firstEdge: Math.min(content.viewModel.band.y, content.viewModel.tools.y)

        x: 0
        y: rows.firstEdge
        width: content.width
        height: Math.max(content.viewModel.band.y + content.viewModel.band.height,
                         content.viewModel.tools.y + content.viewModel.tools.height) - rows.firstEdge
    }

    IslandBand {
        x: content.viewModel.band.x
        y: content.viewModel.band.y
        width: content.viewModel.band.width
        height: content.viewModel.band.height
        viewModel: content.band
        tipClearOf: rows
    }

    Row {
        x: content.viewModel.tools.x + (content.viewModel.tools.width - implicitWidth) / 2
        y: content.viewModel.tools.y + (content.viewModel.tools.height - implicitHeight) / 2
        spacing: ThemeMetrics.spacingM

        Repeater {
            model: content.viewModel.toolGroups

            IslandToolRow {
                required property var modelData

                group: modelData
                actions: content.viewModel.actions
                dictation: content.dictation
                record: content.record
                screenshot: content.screenshot
                stopwatch: content.stopwatch
                colorPicker: content.colorPicker
                cameraMirror: content.cameraMirror
                keepAwake: content.keepAwake
                keyboardLock: content.keyboardLock
                focusTool: content.focusTool
                microphone: content.microphone
                timer: content.timer
                timerSpace: content
                tipClearOf: rows
                onColorPickerShown: button => content.colorPickerButton = button
            }
        }
    }

    // Two page slots take turns: the page coming in fades in over the one going out.
    Item {
        id: pages

        property int front: 0
        property url shown: content.viewModel.pageSource

        x: content.viewModel.pageFrame.x
        y: content.viewModel.pageFrame.y
        width: content.viewModel.pageFrame.width
        height: content.viewModel.pageFrame.height

        onShownChanged: {
            const next = slots.itemAt(1 - front);
            if (!next)
                return;
            front = 1 - front;
            next.bringIn(shown, content.still);
        }

        IslandFloatingPage {
            anchors.fill: parent
        }

        Repeater {
            id: slots

            model: 2

            IslandPageSlot {
                required property int index

                anchors.fill: parent
                viewModel: content.viewModel
                // Set once, so that the page on its way out keeps its view.
                pageSource: ""
                visible: opacity > 0
                enabled: pages.front === index
                opacity: pages.front === index ? 1 : 0

                Component.onCompleted: if (index === pages.front) pageSource = pages.shown
                // The page that has faded out goes.
                onOpacityChanged: if (opacity === 0) pageSource = ""

                // A change of page cross-fades, easing in and out, without the island's spring.
                Behavior on opacity {
                    enabled: !content.still

                    NumberAnimation {
                        duration: ThemeMotion.islandPageFade
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
    }

    IslandColorCard {
        anchors.fill: parent
        result: content.colorResult
        anchorItem: content.colorPickerButton
        allowed: content.viewModel.colorCardAllowed
        islandAtTop: content.viewModel.farSideBottom
    }

    // The toast, at the far end of the column, comes in from that side, over what the page
    // shows there.
    IslandToast {
        id: toast

        readonly property real away: content.viewModel.farSideBottom ? height : -height

        z: 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: content.viewModel.farSideBottom
           ? content.viewModel.column.y + content.viewModel.column.height - height
           : content.viewModel.column.y
        maximumWidth: content.viewModel.column.width
        text: content.viewModel.toastText
        visible: opacity > 0
        enabled: content.viewModel.toastShown
        opacity: content.viewModel.toastShown ? 1 : 0
        transform: Translate {
            y: content.viewModel.toastShown ? 0 : toast.away

            Behavior on y {
                enabled: !content.still

                NumberAnimation {
                    duration: content.viewModel.toastShown ? ThemeMotion.islandToastIn.duration
                                                           : ThemeMotion.islandToastOut.duration
                    easing: content.viewModel.toastShown ? ThemeMotion.islandToastIn.easing
                                                         : ThemeMotion.islandToastOut.easing
                }
            }
        }

        Behavior on opacity {
            enabled: !content.still

            NumberAnimation {
                duration: content.viewModel.toastShown ? ThemeMotion.islandToastIn.duration
                                                       : ThemeMotion.islandToastOut.duration
                easing: content.viewModel.toastShown ? ThemeMotion.islandToastIn.easing
                                                     : ThemeMotion.islandToastOut.easing
            }
        }
    }

    Rectangle {
        x: content.viewModel.grabber.x
        y: content.viewModel.grabber.y
        width: content.viewModel.grabber.width
        height: content.viewModel.grabber.height
        visible: content.viewModel.movable
        radius: height / 2
        color: ThemeColours.islandGrabber
        Accessible.ignored: true
    }

    // The timer's alert card beside its button, over the page.
    IslandTimerAlertCard {
        anchors.fill: parent
        timer: content.timer
    }
}
