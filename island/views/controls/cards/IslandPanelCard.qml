// The pop-out card of the island's panels: a dark rounded card with a small pointer on its top
// (pointsUp) or bottom edge, `pointerX` points from its left edge, aimed at the control that
// opened it. Its content fills the card's width inside a 12-point padding; the card is as tall as
// its content. A card that is a menu says while it shows (`menuShown`): the keys the island
// holds for its menus walk its controls round and press them (IslandMenuKeys, MenuFocusScope).
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    property bool pointsUp: true
    property real pointerX: width / 2
    property bool showsPointer: true
    // Off where the card's clear surroundings would not show through.
    property bool castsShadow: true
    // The card is a menu on show, whose controls the menu keys walk.
    property bool menuShown: false
    default property alias content: holder.data

    readonly property real padding: ThemeMetrics.islandPopoutPadding
    readonly property real pointerHeight: showsPointer ? 7 : 0

    implicitHeight: holder.childrenRect.height + 2 * padding + pointerHeight

    IslandPopoutShadow {
        visible: card.castsShadow
        shape: body
    }

    Rectangle {
        id: body

        y: card.pointsUp ? card.pointerHeight : 0
        width: card.width
        height: card.height - card.pointerHeight
        radius: IslandControlsTheme.popoutRadius
        color: ThemeColours.assistantPickerFill
        border.color: ThemeColours.assistantPickerEdge
        border.width: 1
    }

    // The pointer: the upper or lower half of a turned square in the card's fill and edge.
    Item {
        visible: card.showsPointer
        x: card.pointerX - width / 2
        y: card.pointsUp ? 0 : body.height
        width: 16
        height: card.pointerHeight + 1
        clip: true

        Rectangle {
            x: (parent.width - width) / 2
            y: card.pointsUp ? card.pointerHeight - height / 2 + 1 : -height / 2 - 1
            width: 11
            height: 11
            rotation: 45
            color: ThemeColours.assistantPickerFill
            border.color: ThemeColours.assistantPickerEdge
            border.width: 1
        }
    }

    MenuFocusScope {
        id: holder

        x: card.padding
        y: body.y + card.padding
        width: card.width - 2 * card.padding
        height: childrenRect.height
        open: card.menuShown
        IslandMenuKeys.open: card.menuShown
    }
}
