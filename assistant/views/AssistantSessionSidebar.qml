// The saved sessions beside the assistant panel's content: the label filter row over the sessions
// of the panel's mode that pass it. A click opens a session, Ctrl-click and Shift-click select;
// while sessions are selected a bar offers to file them under series.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Ui

Item {
    id: root

    required property AssistantSessionSidebarModel viewModel
    property bool acceptsShortcuts: true

    onWidthChanged: viewModel.width = width
    Component.onCompleted: viewModel.width = width

    Shortcut {
        sequence: "Escape"
        enabled: root.acceptsShortcuts && root.viewModel.selecting
        onActivated: root.viewModel.cancelSelection()
    }

    Column {
        id: top

        x: 11
        y: 11
        width: root.width - 22
        spacing: Theme.spacingM

        AssistantLabelFilterRow {
            width: parent.width
            height: implicitHeight
            viewModel: root.viewModel.filterRow
        }

        Rectangle {
            visible: root.viewModel.selecting
            width: parent.width
            height: Theme.assistantMenuRowHeight
            radius: Theme.assistantMenuRowRadius
            color: Theme.withAlpha(Theme.islandText, 0.08)

            Text {
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.selectionText
                color: Theme.islandTextSecondary
                font.pixelSize: Theme.fontSubheadline
            }

            PushButton {
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacingXs
                anchors.verticalCenter: parent.verticalCenter
                flat: true
                text: qsTr("Series…")
                onClicked: root.viewModel.editLabelsForSelection()
            }
        }
    }

    ListView {
        id: list

        anchors.top: top.bottom
        anchors.topMargin: Theme.spacingM
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacingS
        clip: true
        spacing: Theme.spacingXxs
        model: root.viewModel.rows

        delegate: Rectangle {
            id: row

            required property var modelData

            width: ListView.view.width
            height: 40
            radius: Theme.assistantSessionRowRadius
            Accessible.role: Accessible.ListItem
            Accessible.name: row.modelData.title
            Accessible.description: row.modelData.labels
            Accessible.selectable: true
            Accessible.selected: row.modelData.selected
            Accessible.onPressAction: root.viewModel.click(row.modelData.id, false, false)
            color: modelData.selected ? Theme.withAlpha(Theme.assistantAccent, 0.22)
                 : modelData.active ? Theme.withAlpha(Theme.islandText, 0.10)
                 : rowArea.containsMouse ? Theme.withAlpha(Theme.islandText, 0.05) : "transparent"

            Column {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: Theme.spacingM
                anchors.verticalCenter: parent.verticalCenter
                spacing: Theme.spacingHairline

                Text {
                    width: parent.width
                    text: row.modelData.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.islandText
                    font.pixelSize: Theme.fontCallout
                    font.weight: Font.DemiBold
                }
                Text {
                    width: parent.width
                    visible: text.length > 0
                    text: row.modelData.labels
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.islandTextSecondary
                    font.pixelSize: Theme.fontSubheadline
                }
            }

            MouseArea {
                id: rowArea

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: (mouse) => {
                    if (mouse.button === Qt.RightButton) {
                        menu.popup();
                        return;
                    }
                    root.viewModel.click(row.modelData.id,
                                         (mouse.modifiers & Qt.ControlModifier) !== 0,
                                         (mouse.modifiers & Qt.ShiftModifier) !== 0);
                }
            }

            Menu {
                id: menu

                MenuItem {
                    text: qsTr("Label this session")
                    Accessible.onPressAction: triggered()
                    onTriggered: root.viewModel.editLabels(row.modelData.id)
                }
            }
        }
    }

    Text {
        anchors.centerIn: list
        visible: root.viewModel.emptyText.length > 0
        text: root.viewModel.emptyText
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.fontSubheadline
    }
}
