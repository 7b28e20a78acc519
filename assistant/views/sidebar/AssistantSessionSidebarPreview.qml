// The sessions sidebar at the assistant panel's default sidebar width on a card, for the pictures
// of the views.
import QtQuick
import Korvane.Assistant
import Korvane.Ui

Rectangle {
    id: root

    required property AssistantSessionSidebarModel viewModel

    implicitWidth: 250
    implicitHeight: 560
    color: ThemeColours.islandCard

    AssistantSessionSidebar {
        anchors.fill: parent
        viewModel: root.viewModel
    }
}
