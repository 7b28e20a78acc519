// The colour card of the open island: while a picked colour waits and the island shows another
// page than Colours, the result card hangs from the colour picker's button, its pointer aimed at
// the button; a click beside it dismisses the colour. Laid over the island's whole content; the
// card is made only while it shows, fading in on its 0.2 s spring as it comes and going at once.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: over

    // The IslandColorResultModel of the picked colour.
    property IslandColorResultModel result: null
    // The colour picker's button, which the card hangs from; null: no card.
    property Item anchorItem: null
    // Whether the page shown allows the card (every page but Colours), and the island's edge.
    property bool allowed: true
    property bool islandAtTop: true
    readonly property bool shown: result !== null && result.shown && anchorItem !== null
                                  && allowed

    Loader {
        anchors.fill: parent
        active: over.shown

        sourceComponent: Item {
            id: shownCard

            readonly property rect button: over.anchorItem.mapToItem(
                                               over, 0, 0, over.anchorItem.width,
                                               over.anchorItem.height)
            readonly property var placement: IslandColorCardPlacer.place(
                                                 over.width, over.height, button.x, button.y,
                                                 button.width, button.height, over.islandAtTop)

            NumberAnimation on opacity {
                from: 0
                to: 1
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }

            MouseArea {
                anchors.fill: parent
                Accessible.ignored: true
                onClicked: over.result.dismiss()
            }

            // A click on the card itself stays on it.
            MouseArea {
                x: card.x
                y: card.y
                width: card.width
                height: card.height
                Accessible.ignored: true
            }

            IslandPanelCard {
                id: card

                x: shownCard.placement.x
                y: shownCard.placement.y
                width: IslandColorsTheme.resultWidth + 2 * padding
                pointsUp: shownCard.placement.pointsUp
                pointerX: shownCard.placement.pointerX
                showsPointer: shownCard.placement.showsPointer

                Item {
                    width: IslandColorsTheme.resultWidth
                    height: IslandColorsTheme.resultHeight

                    IslandColorResult {
                        anchors.fill: parent
                        result: over.result
                    }
                }
            }
        }
    }
}
