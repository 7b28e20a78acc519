// The capsule of one tool group's buttons, side by side; a press runs the tool's primary action.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: row

    // An IslandToolGroupRow of IslandContentViewModel.toolGroups: id and tools.
    required property var group
    // The island's IslandActionsObject.
    required property var actions
    // The IslandDictationViewModel behind the Dictate button; null: the plain tool button.
    property var dictation: null
    // The IslandRecordViewModel behind the record button; null: the plain tool button.
    property var record: null
    // The IslandScreenshotViewModel behind the screenshot button; null: the plain tool button.
    property var screenshot: null
    // The IslandStopwatchViewModel behind the stopwatch button; null: the plain tool button.
    property var stopwatch: null
    // The IslandColorPickerButtonModel behind the colour picker's button; null: the plain one.
    property var colorPicker: null
    // The IslandCameraMirrorButtonModel behind the camera mirror's button; null: the plain one.
    property var cameraMirror: null
    // The IslandKeepAwakeViewModel, IslandKeyboardLockViewModel and IslandFocusViewModel behind
    // those tools' buttons; null: the plain ones.
    property var keepAwake: null
    property var keyboardLock: null
    property var focusTool: null
    // The IslandTimerViewModel behind the timer's button; null: the plain tool button.
    property var timer: null
    // The item the timer's alert card is laid over.
    property Item timerSpace: null

    // The colour picker's button has come, for the colour card to hang from.
    signal colorPickerShown(Item button)

    implicitWidth: buttons.implicitWidth + 2 * Theme.islandToolRowInset
    implicitHeight: buttons.implicitHeight + 2 * Theme.islandToolRowInset
    radius: height / 2
    color: Theme.islandToolRowFill

    Row {
        id: buttons

        anchors.centerIn: parent
        spacing: Theme.spacingXxs

        Repeater {
            model: row.group.tools

            Loader {
                id: slot

                required property var modelData

                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: modelData.view === IslandContentViewModel.DictateView
                                 && row.dictation ? dictate
                                 : modelData.view === IslandContentViewModel.RecordView
                                 && row.record ? recordButton
                                 : modelData.view === IslandContentViewModel.ScreenshotView
                                 && row.screenshot ? screenshotButton
                                 : modelData.view === IslandContentViewModel.StopwatchView
                                 && row.stopwatch ? stopwatchButton
                                 : modelData.view === IslandContentViewModel.ColorPickerView
                                 && row.colorPicker ? colorPickerButton
                                 : modelData.view === IslandContentViewModel.CameraMirrorView
                                 && row.cameraMirror ? cameraMirrorButton
                                 : modelData.view === IslandContentViewModel.TimerView
                                 && row.timer ? timerButton
                                 : modelData.view === IslandContentViewModel.KeepAwakeView
                                 && row.keepAwake ? keepAwakeButton
                                 : modelData.view === IslandContentViewModel.KeyboardLockView
                                 && row.keyboardLock ? keyboardLockButton
                                 : modelData.view === IslandContentViewModel.FocusView
                                 && row.focusTool ? focusButton
                                 : plain

                Component {
                    id: dictate

                    IslandDictateButton {
                        dictation: row.dictation
                    }
                }
                Component {
                    id: recordButton

                    IslandRecordButton {
                        record: row.record
                    }
                }
                Component {
                    id: screenshotButton

                    IslandScreenshotButton {
                        screenshot: row.screenshot
                    }
                }
                Component {
                    id: stopwatchButton

                    IslandStopwatchButton {
                        stopwatch: row.stopwatch
                    }
                }
                Component {
                    id: colorPickerButton

                    IslandColorPickerButton {
                        colorPicker: row.colorPicker
                        Component.onCompleted: row.colorPickerShown(this)
                    }
                }
                Component {
                    id: cameraMirrorButton

                    IslandCameraMirrorButton {
                        cameraMirror: row.cameraMirror
                    }
                }
                Component {
                    id: timerButton

                    IslandTimerButton {
                        timer: row.timer
                        space: row.timerSpace
                    }
                }
                Component {
                    id: keepAwakeButton

                    IslandKeepAwakeButton {
                        keepAwake: row.keepAwake
                    }
                }
                Component {
                    id: keyboardLockButton

                    IslandKeyboardLockButton {
                        keyboardLock: row.keyboardLock
                    }
                }
                Component {
                    id: focusButton

                    IslandFocusButton {
                        focusTool: row.focusTool
                    }
                }
                Component {
                    id: plain

                    IslandToolButton {
                        tool: slot.modelData
                        onClicked: row.actions.press(slot.modelData.id)
                    }
                }
            }
        }
    }
}
