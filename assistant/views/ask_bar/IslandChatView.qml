// The island's chat page as the ask bar shows it: the header, then the conversation or the list
// of earlier chats, then the composer and the footer line, on black, in the dark scheme.
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: page

    required property IslandChatPageModel viewModel

    implicitWidth: 520
    implicitHeight: 560
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Ask Korvane")
    color: ThemeColours.islandFill

    // The page fills the frame the island gives the bar, its own edges the island's.
    ColumnLayout {
        anchors.fill: parent
        spacing: ThemeMetrics.spacingM

        IslandChatHeader {
            Layout.fillWidth: true
            Layout.preferredHeight: 26
            viewModel: page.viewModel
        }

        // Made afresh each time the page changes, over the model made for it: set once, so the
        // view going away never reads the next page's model.
        Loader {
            id: middle

            Layout.fillWidth: true
            Layout.fillHeight: true

            function show() {
                if (page.viewModel.showsHistory)
                    setSource("IslandChatHistoryList.qml", {"viewModel": page.viewModel.history})
                else
                    setSource("IslandChatConversation.qml", {"viewModel": page.viewModel.conversation})
            }
            Component.onCompleted: show()
        }

        IslandChatComposer {
            Layout.fillWidth: true
            viewModel: page.viewModel.composer
        }

        IslandChatFooter {
            Layout.fillWidth: true
            viewModel: page.viewModel
        }
    }

    Connections {
        target: page.viewModel
        function onPageChanged() {
            middle.show()
        }
    }
}
