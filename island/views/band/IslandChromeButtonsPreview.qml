// The band's chrome buttons in each of their states, for the pictures of the views: one column
// per control and state, at rest in the first row and under the pointer in the second.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property var viewModel

    implicitWidth: grid.implicitWidth + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: grid.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    component Caption: Text {
        color: ThemeColours.islandTextSecondary
        font.pixelSize: ThemeType.fontCaption
        horizontalAlignment: Text.AlignHCenter
        Layout.alignment: Qt.AlignCenter
    }

    GridLayout {
        id: grid

        anchors.centerIn: parent
        columns: root.viewModel.buttons.length + 1
        columnSpacing: ThemeMetrics.spacingXl
        rowSpacing: ThemeMetrics.spacingM

        Caption {}
        Repeater {
            model: root.viewModel.captions
            Caption {
                required property string modelData
                text: modelData
                Layout.preferredWidth: 64
            }
        }

        Caption { text: qsTr("Resting") }
        Repeater {
            model: root.viewModel.buttons
            IslandChromeButton {
                required property var modelData
                viewModel: modelData
                Layout.alignment: Qt.AlignCenter
            }
        }

        Caption { text: qsTr("Hovered") }
        Repeater {
            model: root.viewModel.buttons
            IslandChromeButton {
                required property var modelData
                viewModel: modelData
                pointerOver: true
                Layout.alignment: Qt.AlignCenter
            }
        }
    }
}
