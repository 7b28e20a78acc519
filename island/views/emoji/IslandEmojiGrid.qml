// The Emoji page's grid: the sections of emoji in rows of 34-point cells, a header above each
// category (the one at the top stays pinned while its rows scroll under it), the keyboard's
// selection outlined in amber. Nothing while the catalogue loads, "No Emoji Found" when a search
// finds nothing. It tells the model its width (the column count) and its offset as it scrolls, and
// glides where the model asks: to a chosen category on a spring of 0.3 s, to the keyboard's
// selection on one of 0.15 s.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: grid

    property IslandEmojiPageModel emoji
    property bool scrolls: true
    // The spring of the glide under way.
    property Spring glideSpring: ThemeMotion.emojiCategorySpring

    function glideTo(y, spring) {
        grid.glideSpring = spring
        glide.enabled = true
        list.contentY = y
        glide.enabled = false
    }
    // Moves the content at once; the glide's behaviour is off but while a glide starts, so the
    // write also ends a glide under way.
    function jumpTo(y) {
        list.contentY = y
    }

    onWidthChanged: if (emoji) emoji.setGridWidth(width)
    onEmojiChanged: if (emoji) emoji.setGridWidth(width)

    Connections {
        target: grid.emoji

        function onScrollRequested(offset, kind) {
            if (grid.scrolls)
                grid.glideTo(Math.max(0, Math.min(offset, list.contentHeight - list.height)),
                             kind === IslandEmojiPageModel.ToSection
                             ? ThemeMotion.emojiCategorySpring : ThemeMotion.emojiSelectionSpring)
        }
        function onRowsChanged() {
            grid.jumpTo(0)
        }
    }

    IslandCard {
        width: parent.width
        height: parent.height
        visible: grid.emoji !== null && grid.emoji.noEmoji

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.centerIn: parent
            text: qsTr("No Emoji Found")
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.Medium
        }
    }

    ListView {
        id: list

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.fill: parent
        visible: grid.emoji !== null && grid.emoji.loaded && !grid.emoji.noEmoji
        clip: true
        interactive: grid.scrolls
        boundsBehavior: Flickable.StopAtBounds
        model: grid.emoji ? grid.emoji.rows : []
        onContentYChanged: if (grid.emoji && grid.scrolls) grid.emoji.scrolled(contentY)
        // The user's own scrolling takes over from a glide.
        onMovementStarted: grid.jumpTo(list.contentY)

        Behavior on contentY {
            id: glide

            enabled: false

            NumberAnimation {
                duration: grid.glideSpring.duration
                easing: grid.glideSpring.easing
            }
        }

        delegate: Item {
            id: row

            required property var modelData

            width: list.width
            height: modelData.height

            IslandEmojiHeader {
                anchors.fill: parent
                visible: row.modelData.header
                title: row.modelData.title
                clearable: row.modelData.clearable
                emoji: grid.emoji
            }

            Row {
                visible: !row.modelData.header
                spacing: 0

                Repeater {
                    model: row.modelData.cells

                    IslandButton {
                        id: cell

                        required property var modelData
                        readonly property bool selected: grid.emoji !== null
                                                         && grid.emoji.selectedIndex === modelData.index

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandEmojiLook.cellRadius
                        Accessible.name: modelData.name
                        onHoveredChanged: hovered ? grid.emoji.hover(modelData.index)
                                                  : grid.emoji.leave(modelData.index)
                        onClicked: grid.emoji.click(modelData.index)

                        contentItem: Rectangle {
                            implicitWidth: IslandEmojiLook.cell
                            implicitHeight: IslandEmojiLook.cell
                            radius: IslandEmojiLook.cellRadius
                            color: cell.selected ? ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.2)
                                                 : "transparent"
                            border.width: cell.selected ? 1 : 0
                            border.color: ThemeColours.withAlpha(IslandEmojiLook.accent, 0.6)

                            // Drawn from its picture, kept from the page's last open: a Text
                            // read the font's PNG picture of the emoji again at every layout
                            // and every frame.
                            EmojiGlyph {
                                anchors.centerIn: parent
                                text: cell.modelData.text
                                font: IslandEmojiLook.cellFont
                            }
                        }
                    }
                }
            }
        }
    }

    IslandEmojiHeader {
        anchors.top: parent.top
        width: parent.width
        height: IslandEmojiLook.headerHeight
        visible: list.visible && grid.scrolls && title !== ""
        title: grid.emoji ? grid.emoji.pinnedTitle : ""
        clearable: grid.emoji !== null && grid.emoji.pinnedClearable
        emoji: grid.emoji
    }
}
