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
    // The island's actions.
    required property IslandActionsObject actions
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
    // The model behind the timer's button; null: the plain tool button.
    property IslandTimerViewModel timer: null
    // The item the timer's alert card is laid over.
    property Item timerSpace: null
    // The area the tooltips of its buttons stand clear of (the band and the tools row).
    property Item tipClearOf: null

    // The colour picker's button has come, for the colour card to hang from.
    signal colorPickerShown(Item button)

    implicitWidth: buttons.implicitWidth + 2 * ThemeMetrics.islandToolRowInset
    implicitHeight: buttons.implicitHeight + 2 * ThemeMetrics.islandToolRowInset
    radius: height / 2
    color: ThemeColours.islandToolRowFill

    Row {
        id: buttons

        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingXxs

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
                                 : modelData.view === IslandContentViewModel.MicrophoneView
                                 && row.microphone ? microphoneButton
                                 : modelData.view === IslandContentViewModel.LockScreenView
                                 ? lockScreenButton
                                 : plain

                // Every kind of button is an IslandButton, which keeps its tip clear of the area.
                Binding {
                    target: slot.item
                    property: "tipClearOf"
                    value: row.tipClearOf
                    when: slot.item !== null
                }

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
                    id: microphoneButton

                    IslandMicrophoneButton {
                        microphone: row.microphone
                    }
                }
                Component {
                    id: lockScreenButton

                    IslandLockScreenButton {
                        onClicked: row.actions.press(slot.modelData.id)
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
