// The six notes shapes as chips in wrapping rows, the meeting's shape marked; a click sets it
// (IslandMeetingNotesShapePickerModel).
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

IslandChipFlow {
    id: picker

    property IslandMeetingNotesShapePickerModel model

    Repeater {
        model: picker.model ? picker.model.chips : []

        IslandChip {
            required property var modelData
            required property int index

            title: modelData.title
            symbol: modelData.symbol
            selected: modelData.marked
            onClicked: picker.model.choose(index)
        }
    }
}
