// The layer that shows the open header card of the assistant panel: laid over the whole panel
// body, it places the card under the chip that opened it, with its pointer aimed at the chip, fades
// it in when it opens or another card takes its place, and closes the card at once on a click
// anywhere outside it. Nothing shows while no card is open or
// its chip has not said where it sits.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: layer

    required property AssistantPanelHeaderModel viewModel

    // The layer's own place in the window, so that the chips' window positions can be taken into
    // the layer.
    readonly property point origin: {
        width; height; x; y
        return layer.mapToItem(null, 0, 0)
    }
    readonly property var placement: viewModel.cardPlacement(viewModel.openCard, origin.x, origin.y,
                                                             width, height)
    readonly property bool shown: placement.card !== AssistantPanelHeaderModel.NoCard

    visible: shown

    // The card shown, or NoCard while none is: each new card fades in on the short critically
    // damped spring; closing is instant.
    readonly property int shownCard: shown ? placement.card : AssistantPanelHeaderModel.NoCard
    onShownCardChanged: if (shownCard !== AssistantPanelHeaderModel.NoCard) fadeIn.restart()

    NumberAnimation {
        id: fadeIn

        objectName: "cardFade"

        target: layer
        property: "opacity"
        from: 0
        to: 1
        duration: ThemeMotion.spring015.duration
        easing: ThemeMotion.spring015.easing
    }

    // A click beside the card closes it; assistive tools close it with its own controls.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: layer.viewModel.closeCard()
    }

    // The open card holds the keyboard: the arrows and Tab walk its rows, Esc closes it, and
    // the keyboard goes back to its chip.
    MenuFocusScope {
        id: keys

        anchors.fill: parent
        open: layer.shown
        onCloseRequested: layer.viewModel.closeCard()

        IslandPanelCard {
            x: layer.shown ? layer.placement.x : 0
            y: layer.shown ? layer.placement.y : 0
            width: layer.shown ? layer.placement.width : 0
            height: implicitHeight
            pointsUp: true
            showsPointer: true
            pointerX: layer.shown ? layer.placement.pointerX : 0

            // Swallows clicks inside the card, so only a click outside closes it.
            // Keeps clicks on the card from reaching the area that closes it.
            MouseArea {
                width: parent.width
                height: content.height
                Accessible.ignored: true
                onClicked: {}
            }

            Loader {
                id: content

                // The open card and the tallest it may be, and the header whose card models the
                // cards made below take: each takes its own model, which lives as long as the
                // header, so a card being unloaded never sees its model go.
                readonly property int card: layer.shown ? layer.placement.card : AssistantPanelHeaderModel.NoCard
                readonly property AssistantPanelHeaderModel header: layer.viewModel
                // The open card's model when it is one of the choice cards, which fit the room
                // below.
                readonly property AssistantChoiceCardModel choiceCard: card === AssistantPanelHeaderModel.Setup ? layer.viewModel.setupCard
                                                                       : card === AssistantPanelHeaderModel.Model ? layer.viewModel.modelCard
                                                                       : card === AssistantPanelHeaderModel.Language ? layer.viewModel.languageCard
                                                                       : null
                readonly property real maxHeight: layer.shown ? layer.placement.maxHeight : 0

                width: parent.width
                // The tallest the card may be follows the room below its chip.
                onMaxHeightChanged: if (item && choiceCard) choiceCard.maxHeight = maxHeight
                onLoaded: {
                    if (choiceCard)
                        choiceCard.maxHeight = maxHeight
                    // One card in place of another: the keyboard goes to the new one's first
                    // row.
                    Qt.callLater(keys.takeKeyboard) // qmllint disable type
                }
                sourceComponent: card === AssistantPanelHeaderModel.More ? moreCard
                                 : card === AssistantPanelHeaderModel.Setup ? setupCard
                                 : card === AssistantPanelHeaderModel.Model ? modelCard
                                 : card === AssistantPanelHeaderModel.Language ? languageCard : null
            }
        }
    }

    Component {
        id: moreCard

        AssistantMoreCard {
            viewModel: content.header.moreCard
        }
    }
    Component {
        id: setupCard

        AssistantSetupCard {
            viewModel: content.header.setupCard
        }
    }
    Component {
        id: modelCard

        AssistantModelCard {
            viewModel: content.header.modelCard
        }
    }
    Component {
        id: languageCard

        AssistantLanguageCard {
            viewModel: content.header.languageCard
        }
    }
}
