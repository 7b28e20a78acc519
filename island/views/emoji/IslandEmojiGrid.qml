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

    // The offsets the model speaks in are each row's top in the whole grid (the model's rowTop),
    // its headers and rows one after the other. The list places the rows it has not made yet by
    // their average height (a header is 22, a row of cells 34), so after a long move its rows
    // stand where they would not: a place in the grid is read from the row in sight and where it
    // stands, not from contentY.

    // The glide's target in the grid, which it is brought to when the glide ends and kept at
    // while the list places the rows it has just made (until the user scrolls or new rows come).
    property real glideTarget: 0
    property bool holdsGlideTarget: false
    // The glide under way and the content's place at its end, which tells that it has ended.
    property bool gliding: false
    property real glideEnd: 0
    // Where the hold last put the content: a move from elsewhere (a wheel, a drag) ends the hold.
    property real heldContentY: 0

    // The grid's offset at the list's top edge.
    function offsetInGrid() {
        const index = list.indexAt(0, list.contentY)
        const row = index >= 0 ? list.itemAtIndex(index) : null
        if (!row)
            return list.contentY - list.originY
        return grid.emoji.rowTop(index) + list.contentY - row.y
    }
    // Where the list's content stands for `offset` of the grid, from where it stands now.
    function contentYFor(offset) {
        return list.contentY + offset - offsetInGrid()
    }
    function glideTo(offset, spring) {
        const last = grid.emoji ? grid.emoji.rowTop(list.count) : 0
        grid.glideTarget = Math.max(0, Math.min(offset, last - list.height))
        grid.glideSpring = spring
        grid.holdsGlideTarget = false
        grid.glideEnd = contentYFor(grid.glideTarget)
        grid.gliding = true
        glide.enabled = true
        list.contentY = grid.glideEnd
        glide.enabled = false
    }
    // A glide that crossed rows the list had not made ends where the list's own estimate put
    // it; the rows it made on the way now say how far off that was.
    function settleGlide() {
        if (!grid.holdsGlideTarget)
            return
        const off = grid.glideTarget - offsetInGrid()
        if (Math.abs(off) < 0.5)
            return
        grid.heldContentY = list.contentY + off
        list.contentY = grid.heldContentY
    }
    // Moves the content at once; the glide's behaviour is off but while a glide starts, so the
    // write also ends a glide under way.
    function jumpTo(y) {
        grid.gliding = false
        grid.holdsGlideTarget = false
        list.contentY = y
    }

    onWidthChanged: if (emoji) emoji.setGridWidth(width)
    onEmojiChanged: if (emoji) emoji.setGridWidth(width)

    Connections {
        target: grid.emoji

        function onScrollRequested(offset, kind) {
            if (grid.scrolls)
                grid.glideTo(offset,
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
        model: grid.emoji ? grid.emoji.rows : null
        onContentYChanged: {
            if (grid.gliding && Math.abs(list.contentY - grid.glideEnd) < 0.01) {
                grid.gliding = false
                grid.heldContentY = list.contentY
                grid.holdsGlideTarget = true
                grid.settleGlide()
            } else if (grid.holdsGlideTarget
                       && Math.abs(list.contentY - grid.heldContentY) >= 0.5) {
                grid.holdsGlideTarget = false
            }
            if (grid.emoji && grid.scrolls)
                grid.emoji.scrolled(grid.offsetInGrid())
        }
        // The user's own scrolling takes over from a glide.
        onMovementStarted: grid.jumpTo(list.contentY)
        // The list placing rows it has made anew moves its content's origin.
        onOriginYChanged: grid.settleGlide()

        Behavior on contentY {
            id: glide

            enabled: false

            NumberAnimation {
                duration: grid.glideSpring.duration
                easing: grid.glideSpring.easing
            }
        }

        delegate: Item {
            id: line

            required property var row

            width: list.width
            height: line.row.height

            IslandEmojiHeader {
                anchors.fill: parent
                visible: line.row.header
                title: line.row.title
                clearable: line.row.clearable
                emoji: grid.emoji
            }

            Row {
                visible: !line.row.header
                spacing: 0

                Repeater {
                    // A cell a place, kept as the rows change: it shows the emoji now at its
                    // place, or hides past the row's end.
                    model: line.row.header ? null : grid.emoji.cellPlaces

                    IslandButton {
                        id: cell

                        required property int index
                        // The emoji at this place of the row; none past the row's end.
                        readonly property var shown: line.row.cells[index]
                        readonly property int item: shown ? shown.index : -1
                        readonly property bool selected: grid.emoji !== null && item >= 0
                                                         && grid.emoji.selectedIndex === item

                        visible: shown !== undefined
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandEmojiLook.cellRadius
                        Accessible.name: shown ? shown.name : ""
                        // The keyboard's selection, while the page takes its keys: a screen
                        // reader follows it as it follows the keyboard focus.
                        Accessible.selected: cell.selected
                        AccessibleFocus.here: cell.selected && grid.emoji.typing
                        onHoveredChanged: hovered ? grid.emoji.hover(item) : grid.emoji.leave(item)
                        // The cell under the pointer names its new emoji as the rows change, and
                        // one that goes takes its name along.
                        onItemChanged: if (hovered) grid.emoji.hover(item)
                        Component.onDestruction: if (hovered) grid.emoji.leave(item)
                        onClicked: grid.emoji.click(item)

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
                                text: cell.shown ? cell.shown.text : ""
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
