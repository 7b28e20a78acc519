// The island's Clipboard page: the introduction while the history is off and empty, the
// permission card while the desktop keeps the clipboard from the program, else the toolbar over
// the strip of clips, with a clip's menu over both. Looks again at the history's access, pruning
// and missing files each time it comes on screen.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandClipboardPageModel clipboard: viewModel ? viewModel.clipboard : null

    implicitWidth: 784
    implicitHeight: 196
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Clipboard")

    onClipboardChanged: if (clipboard) clipboard.appeared()

    // Each face is made only while it shows.
    Loader {
        anchors.fill: parent
        active: page.clipboard !== null && page.clipboard.face === "intro"

        sourceComponent: IslandCard {
            IslandClipboardMessage {
                anchors.fill: parent
                symbol: "list.clipboard"
                title: qsTr("Keep a history of what you copy")
                message: qsTr("Text, links, pictures, files and colors you copy wait here, on this computer, to be pasted again with a click. Passwords are never kept.")

                IslandClipboardCapsule {
                    title: qsTr("Turn On Clipboard History")
                    prominent: true
                    onClicked: page.clipboard.turnOn()
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.clipboard !== null && page.clipboard.face === "permission"

        sourceComponent: IslandCard {
            IslandClipboardMessage {
                anchors.fill: parent
                symbol: "hand.raised.fill"
                title: qsTr("Allow Korvane to read the clipboard")
                message: page.clipboard ? page.clipboard.permissionMessage : ""
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.clipboard !== null && page.clipboard.face === "working"

        sourceComponent: Item {
            id: working

            Column {
                anchors.fill: parent
                spacing: IslandClipboardLook.gap

                IslandClipboardToolbar {
                    width: parent.width
                    height: IslandClipboardLook.toolbarHeight
                    clipboard: page.clipboard
                }
                IslandClipboardStrip {
                    id: strip

                    width: parent.width
                    height: parent.height - IslandClipboardLook.toolbarHeight - parent.spacing
                    clipboard: page.clipboard
                    onMenuAsked: (card, clipId) => page.clipboard.toggleMenu(clipId)
                }
            }

            IslandClipMenu {
                id: menu

                anchors.fill: parent
                clipboard: page.clipboard
                cardCorner: page.clipboard.menuClip === "" ? Qt.point(0, 0)
                                                           : strip.cornerOf(page.clipboard.menuClip)
            }
        }
    }
}
