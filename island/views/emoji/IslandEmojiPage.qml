// The island's Emoji page: the toolbar (search field, category bar or skin tones, skin-tone
// button) over the grid of emoji and a footer that names the emoji under the pointer, or else the
// selected one. Each time it comes on screen the picker loads its catalogue or brings its sections
// up to date.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    property bool scrolls: true
    readonly property IslandEmojiPageModel emoji: viewModel ? viewModel.emoji : null

    implicitWidth: 784
    implicitHeight: IslandEmojiLook.toolbarHeight + IslandEmojiLook.toolbarGap
                    + IslandEmojiLook.gridHeight + IslandEmojiLook.gridGap
                    + IslandEmojiLook.footerHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Emoji")

    onEmojiChanged: if (emoji) emoji.appeared()

    Column {
        anchors.fill: parent
        spacing: 0
        visible: page.emoji !== null

        IslandEmojiToolbar {
            width: parent.width
            height: IslandEmojiLook.toolbarHeight
            emoji: page.emoji
        }
        Item {
            width: 1
            height: IslandEmojiLook.toolbarGap
        }
        IslandEmojiGrid {
            width: parent.width
            height: IslandEmojiLook.gridHeight
            emoji: page.emoji
            scrolls: page.scrolls
        }
        Item {
            width: 1
            height: IslandEmojiLook.gridGap
        }
        IslandEmojiFooter {
            width: parent.width
            height: IslandEmojiLook.footerHeight
            emoji: page.emoji
        }
    }
}
