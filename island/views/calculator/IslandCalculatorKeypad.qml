// The calculator's keypad: the scientific block and the basic block side by side, five centred
// rows each. The rows and keys keep their places as the model changes (only their contents
// change), so a key typed on the keyboard flashes the button that stays on screen.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Row {
    id: keypad

    required property IslandCalculatorPageModel calculator

    padding: IslandCalculatorLook.keypadPadding
    spacing: IslandCalculatorLook.blockGap

    Repeater {
        model: 2

        Column {
            id: block

            required property int index
            readonly property var rows: block.index === 0 ? keypad.calculator.scientificRows : keypad.calculator.basicRows

            spacing: IslandCalculatorLook.keyGap

            Repeater {
                model: block.rows.length

                Row {
                    id: keyRow

                    required property int index
                    readonly property var keys: block.rows[keyRow.index]

                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: IslandCalculatorLook.keyGap

                    Repeater {
                        model: keyRow.keys.length

                        IslandCalculatorKeyButton {
                            required property int index

                            key: keyRow.keys[index]
                            calculator: keypad.calculator
                        }
                    }
                }
            }
        }
    }
}
