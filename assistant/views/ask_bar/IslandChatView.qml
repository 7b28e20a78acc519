// The island's chat page as the ask bar shows it: the header, then the conversation or the list
// of earlier chats (cross-fading as the one gives way to the other), then the composer and the
// footer line, on black, in the dark scheme.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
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

        // The conversation and the list of earlier chats take turns in two slots: the one coming
        // in fades in over the one going out on the chat's spring, and the one going out takes no
        // input. Each is made afresh each time the page changes, over the model made for it: set
        // once, so the view going away never reads the next page's model.
        Item {
            id: middle

            // The slot in front.
            property int front: 0

            function show(slot) {
                if (page.viewModel.showsHistory)
                    slot.setSource("IslandChatHistoryList.qml", {"viewModel": page.viewModel.history})
                else
                    slot.setSource("IslandChatConversation.qml", {"viewModel": page.viewModel.conversation})
            }
            function turn() {
                front = 1 - front
                show(front === 0 ? first : second)
            }

            Layout.fillWidth: true
            Layout.fillHeight: true
            Component.onCompleted: show(first)

            component Slot: Loader {
                id: slot

                required property int place

                anchors.fill: parent
                visible: opacity > 0
                enabled: middle.front === slot.place
                opacity: middle.front === slot.place ? 1 : 0
                // The page that has faded out goes, and its model with it.
                onOpacityChanged: if (opacity === 0) {
                    slot.setSource("")
                    page.viewModel.leftPageGone()
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.chatSpring.duration
                        easing: ThemeMotion.chatSpring.easing
                    }
                }
            }

            Slot {
                id: first

                place: 0
            }
            Slot {
                id: second

                place: 1
            }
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
            middle.turn()
        }
    }
}
