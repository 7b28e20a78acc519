// The assistant panel's answers pane: the answer header (title, the engine that answered when it
// is not the mode's own, the mark of a fresh answer being written, Stop or Answer, copy, and the
// thread stepper when there are two threads or more), a hairline, the content area and, under a
// shown answer, a second hairline and the follow-up block (refinement chips fading out at the
// right, the follow-up field and its send button). It takes the panel's view model as its
// `panel`.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

ColumnLayout {
    id: pane

    property AssistantPanelViewModel panel
    readonly property AssistantAnswersPaneModel viewModel: AssistantAnswersPaneModel {
        panel: pane.panel
    }

    spacing: 0

    // Dragging the header row's empty parts, its title included, moves the panel.
    Item {
        Layout.fillWidth: true
        implicitHeight: header.implicitHeight + 2 * AssistantAnswersLook.headerPaddingV

        WindowMoveArea {
            anchors.fill: parent
        }

        RowLayout {
            id: header

            anchors.fill: parent
            anchors.leftMargin: AssistantAnswersLook.headerPaddingH
            anchors.rightMargin: AssistantAnswersLook.headerPaddingH
            anchors.topMargin: AssistantAnswersLook.headerPaddingV
            anchors.bottomMargin: AssistantAnswersLook.headerPaddingV
            spacing: AssistantAnswersLook.headerSpacing

            Column {
                Layout.fillWidth: true
                Layout.minimumWidth: 0
                spacing: AssistantAnswersLook.stepperSpacing

                Text {
                    width: parent.width
                    text: qsTr("Suggested Answer")
                    font.pixelSize: AssistantAnswersLook.titleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                Text {
                    visible: pane.viewModel.answeredBy !== ""
                    width: parent.width
                    text: pane.viewModel.answeredBy
                    textFormat: Text.PlainText
                    font.pixelSize: AssistantAnswersLook.smallFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
            ProgressSpinner {
                visible: pane.viewModel.showsFreshProgress
                running: visible
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                Layout.preferredWidth: ThemeType.fontBody
                Layout.preferredHeight: ThemeType.fontBody
            }
            Item {
                Layout.minimumWidth: AssistantAnswersLook.headerMinimumGap
            }
            AssistantAnswerControl {
                viewModel: pane.viewModel
            }
            // The copy button is the panel header's; there is none before the pane has a panel.
            Loader {
                active: pane.panel !== null
                sourceComponent: IslandCopyButton {
                    model: pane.panel.header.answerCopyButton
                    enabled: pane.viewModel.hasShownAnswer
                    opacity: enabled ? 1 : AssistantAnswersLook.copyDimmed
                    help: pane.viewModel.copyHelp
                    sequence: pane.viewModel.copyShortcut
                    textToCopy: function() { return pane.viewModel.copyText }
                }
            }
            Row {
                visible: pane.viewModel.threadCount >= 2
                spacing: AssistantAnswersLook.stepperSpacing

                AssistantThreadStepButton {
                    symbol: "chevron.left"
                    active: pane.viewModel.canShowPrevious
                    help: pane.viewModel.previousHelp
                    sequence: pane.viewModel.previousShortcut
                    Accessible.name: qsTr("Previous Answer")
                    onClicked: pane.viewModel.showPreviousThread()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: pane.viewModel.counterText
                    font.pixelSize: AssistantAnswersLook.smallFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                }
                AssistantThreadStepButton {
                    symbol: "chevron.right"
                    active: pane.viewModel.canShowNext
                    help: pane.viewModel.nextHelp
                    sequence: pane.viewModel.nextShortcut
                    Accessible.name: qsTr("Next Answer")
                    onClicked: pane.viewModel.showNextThread()
                }
            }
        }
    }

    IslandHairline {
        Layout.fillWidth: true
    }

    AssistantAnswersContent {
        Layout.fillWidth: true
        Layout.fillHeight: true
        viewModel: pane.viewModel
    }

    IslandHairline {
        visible: pane.viewModel.hasShownAnswer
        Layout.fillWidth: true
    }

    ColumnLayout {
        visible: pane.viewModel.hasShownAnswer
        Layout.fillWidth: true
        Layout.leftMargin: AssistantAnswersLook.headerPaddingH
        Layout.rightMargin: AssistantAnswersLook.headerPaddingH
        Layout.topMargin: AssistantAnswersLook.headerPaddingV
        Layout.bottomMargin: AssistantAnswersLook.headerPaddingV
        spacing: AssistantAnswersLook.followUpSpacing

        // The refinement chips, fading out at the right edge.
        Flickable {
            id: chips

            Layout.fillWidth: true
            Layout.preferredHeight: chipRow.implicitHeight
            contentWidth: chipRow.implicitWidth
            contentHeight: chipRow.implicitHeight
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Row {
                id: chipRow

                spacing: AssistantAnswersLook.chipSpacing

                Repeater {
                    model: pane.viewModel.refinements

                    IslandChip {
                        id: refinementChip

                        required property var modelData
                        required property int index

                        title: modelData.title
                        enabled: pane.viewModel.refinementsEnabled
                        opacity: enabled ? 1 : AssistantAnswersLook.dimmed
                        onClicked: pane.viewModel.refine(index)

                        HoverToolTip {
                            control: refinementChip
                            hovering: refinementChip.hovered
                            text: refinementChip.modelData.help
                        }
                    }
                }
                Item {
                    width: AssistantAnswersLook.chipTrailing
                    height: 1
                }
            }

            // The fade at the right edge: from clear to the card's own colour over the black
            // backdrop, so a chip running out of room thins out instead of being cut.
            Rectangle {
                parent: chips
                anchors.right: parent.right
                width: AssistantAnswersLook.fadeWidth
                height: parent.height
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0; color: "transparent" }
                    GradientStop {
                        position: 1
                        color: ThemeColours.over(IslandChromeLook.cardFill, ThemeColours.islandFill)
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: AssistantAnswersLook.chipSpacing

            TextField {
                id: field

                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                Layout.preferredHeight: AssistantAnswersLook.fieldHeight
                leftPadding: AssistantAnswersLook.fieldPadding
                rightPadding: AssistantAnswersLook.fieldPadding
                topPadding: 0
                bottomPadding: 0
                placeholderText: qsTr("Ask a follow-up…")
                Accessible.name: qsTr("Follow-up Question")
                placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                color: ThemeColours.islandText
                selectionColor: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.5)
                font.pixelSize: AssistantAnswersLook.fieldFont
                verticalAlignment: TextInput.AlignVCenter
                text: pane.viewModel.followUpText
                onTextEdited: pane.viewModel.followUpText = text
                onAccepted: pane.viewModel.submitFollowUp()
                background: IslandFieldBackground {}
            }
            IslandButton {
                id: followUpSend

                kind: IslandButtonStyle.Tool
                enabled: pane.viewModel.canSendFollowUp
                Accessible.name: qsTr("Ask About This Answer")
                onClicked: pane.viewModel.submitFollowUp()

                contentItem: Rectangle {
                    implicitWidth: AssistantAnswersLook.sendSize
                    implicitHeight: AssistantAnswersLook.sendSize
                    radius: width / 2
                    color: pane.viewModel.canSendFollowUp ? ThemeColours.assistantAccent
                                                          : ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: "arrow.up"
                        size: AssistantAnswersLook.sendSymbol
                        weight: Font.Bold
                        color: pane.viewModel.canSendFollowUp ? ThemeColours.islandFill
                                                              : ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                    }
                }

                HoverToolTip {
                    control: followUpSend
                    hovering: followUpSend.hovered
                    text: qsTr("Ask About This Answer")
                }
            }
        }
    }
}
