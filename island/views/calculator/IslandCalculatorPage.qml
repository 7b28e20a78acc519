// The island's Calculator page: the display card (toolbar, tape, entry and preview lines) beside
// the keypad in its card. Each time it comes on screen the Insert button looks again at the
// application the user works in.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    // The tape scrolls through the whole history; else it shows the last five records.
    property bool scrolls: true
    readonly property IslandCalculatorPageModel calculator: viewModel ? viewModel.calculator : null

    implicitWidth: 784
    implicitHeight: 204
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Calculator")

    onCalculatorChanged: if (calculator) calculator.appeared()

    // Made only once there is a model: its texts and keys bind to it throughout (a page is made
    // before its slot hands it the view model).
    Loader {
        anchors.fill: parent
        active: page.calculator !== null
        sourceComponent: Row {
            spacing: IslandCalculatorLook.gap

            IslandCalculatorDisplay {
                width: parent.width - keypadCard.width - IslandCalculatorLook.gap
                height: parent.height
                calculator: page.calculator
                scrolls: page.scrolls
            }

            IslandCard {
                id: keypadCard

                width: IslandCalculatorLook.keypadCardWidth
                height: parent.height

                IslandCalculatorKeypad {
                    anchors.centerIn: parent
                    calculator: page.calculator
                }
            }
        }
    }
}
