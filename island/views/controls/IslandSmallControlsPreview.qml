// The island's small controls, for the pictures of the views: choice rows in a list, a text field
// empty and filled, a section title over a divider, chips (with and without a symbol, selected)
// wrapping in a chip flow, a warning of two lines, a remove button and the copy button idle and
// just after it copied (`viewModel`: `idle` and `copied`, the two copy buttons' states).
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property var viewModel

    implicitWidth: 360
    implicitHeight: column.implicitHeight + 2 * ThemeMetrics.spacingXl
    color: ThemeColours.islandFill

    Column {
        id: column

        x: ThemeMetrics.spacingXl
        y: ThemeMetrics.spacingXl
        width: parent.width - 2 * x
        spacing: ThemeMetrics.spacingL

        IslandSectionTitle { text: qsTr("Conversation Language") }
        IslandChoiceList {
            width: parent.width
            maxHeight: 200

            IslandChoiceRow { title: qsTr("Detect Automatically") }
            IslandChoiceRow { title: qsTr("English (United States)"); selected: true }
            IslandChoiceRow { title: qsTr("A Very Long Engine Name That Loses Letters in Its Middle, Not at Its End") }
        }
        IslandDivider { width: parent.width }
        IslandSectionTitle { text: qsTr("Notes Shape") }
        IslandChipFlow {
            width: parent.width

            Repeater {
                model: [
                    {title: qsTr("Detect Automatically"), symbol: "sparkles", selected: true},
                    {title: qsTr("Meeting"), symbol: "", selected: false},
                    {title: qsTr("Lecture or Talk"), symbol: "", selected: false},
                    {title: qsTr("One-on-One"), symbol: "person.2", selected: false},
                    {title: qsTr("Interview"), symbol: "", selected: false},
                    {title: qsTr("Sales or Customer Call"), symbol: "", selected: false}
                ]

                IslandChip {
                    required property var modelData

                    title: modelData.title
                    symbol: modelData.symbol
                    selected: modelData.selected
                }
            }
        }
        IslandSectionTitle { text: qsTr("Your Role") }
        IslandTextField {
            width: parent.width
            prompt: qsTr("Product manager, interviewer, …")
            TextBound.length: TextBound.longest
        }
        IslandTextField {
            width: parent.width
            text: qsTr("Engineering lead")
            TextBound.length: TextBound.longest
        }
        IslandWarning {
            width: parent.width
            message: qsTr("The notes could not be written: the engine did not answer in time. Try again, or choose another engine in Setup; the transcript is kept.")
        }
        Row {
            spacing: ThemeMetrics.spacingL

            Rectangle {
                width: 64
                height: 40
                radius: IslandControlsTheme.choiceRadius
                color: ThemeColours.islandCard

                IslandRemoveButton {
                    anchors.right: parent.right
                    anchors.top: parent.top
                    label: qsTr("Remove Screenshot")
                }
            }
            IslandCopyButton {
                anchors.verticalCenter: parent.verticalCenter
                help: qsTr("Copy Transcript")
                model: root.viewModel.idle
            }
            IslandCopyButton {
                anchors.verticalCenter: parent.verticalCenter
                help: qsTr("Copy Transcript")
                model: root.viewModel.copied
            }
        }
    }
}
