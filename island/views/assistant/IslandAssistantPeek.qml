// The assistant's peek: its strip against the island's edge and, 12 points away, a card with the
// leading mode's badge, the title and subtitle, the microphone capsule, the open button and Stop.
// A tap on the card outside its buttons goes to the view model, which opens the Meetings page
// while meeting notes lead. At the bottom edge the content sits at the bottom of the frame.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: peek

    // The IslandViewModel, handed over by the slot once the peek is made.
    property var viewModel: null

    Loader {
        anchors.fill: parent
        active: peek.viewModel !== null

        sourceComponent: IslandPeekStack {
            id: stack

            readonly property var assistant: peek.viewModel.assistant

            anchors.fill: parent
            anchors.leftMargin: IslandAssistantTheme.peekInset
            anchors.rightMargin: IslandAssistantTheme.peekInset
            atBottom: !peek.viewModel.attachedAtTop
            gap: IslandAssistantTheme.peekGap
            strip: IslandAssistantStripRow {
                width: stack.width
                height: peek.viewModel.peekStripHeight
                assistant: stack.assistant
            }
            content: Item {
                width: stack.width
                height: card.implicitHeight

                // Taps outside the buttons; the buttons above take their own.
                MouseArea {
                    anchors.fill: parent
                    Accessible.role: Accessible.Button
                    Accessible.name: stack.assistant.title
                    Accessible.onPressAction: stack.assistant.tapCard()
                    onClicked: stack.assistant.tapCard()
                }

                Column {
                    id: card

                    width: parent.width
                    spacing: IslandAssistantTheme.peekRowGap

                    Row {
                        width: parent.width
                        spacing: IslandAssistantTheme.peekRowGap

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: IslandAssistantTheme.peekBadge
                            height: IslandAssistantTheme.peekBadge
                            radius: width / 2
                            color: ThemeColours.assistantAccent

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: stack.assistant.modeSymbol
                                size: IslandAssistantTheme.peekSymbol
                                weight: Font.DemiBold
                                color: ThemeColours.islandFill
                            }
                        }
                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - IslandAssistantTheme.peekBadge - parent.spacing
                            spacing: ThemeMetrics.spacingXxs

                            Text {
                                width: parent.width
                                text: stack.assistant.title
                                textFormat: Text.PlainText
                                font.pixelSize: IslandAssistantTheme.peekTitleFont
                                font.weight: Font.DemiBold
                                color: ThemeColours.islandText
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                            Text {
                                width: parent.width
                                text: stack.assistant.subtitle
                                textFormat: Text.PlainText
                                font.pixelSize: IslandAssistantTheme.peekSubtitleFont
                                color: IslandAssistantTheme.subtitle
                                maximumLineCount: 1
                                elide: Text.ElideRight
                            }
                        }
                    }

                    Item {
                        width: parent.width
                        height: Math.max(microphone.implicitHeight, open.implicitHeight,
                                         stop.implicitHeight)

                        IslandCapsuleButton {
                            id: microphone

                            anchors.verticalCenter: parent.verticalCenter
                            title: stack.assistant.microphoneTitle
                            symbol: stack.assistant.microphoneSymbol
                            onClicked: stack.assistant.toggleMicrophone()
                        }
                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: IslandAssistantTheme.peekControlGap

                            IslandRoundButton {
                                id: open

                                anchors.verticalCenter: parent.verticalCenter
                                symbol: stack.assistant.openSymbol
                                diameter: ThemeMetrics.assistantRoundButton
                                help: qsTr("Open")
                                onClicked: stack.assistant.open()
                            }
                            IslandProminentCapsule {
                                id: stop

                                anchors.verticalCenter: parent.verticalCenter
                                title: qsTr("Stop")
                                symbol: "stop.fill"
                                tint: ThemeColours.assistantAccent
                                onClicked: stack.assistant.stop()
                            }
                        }
                    }
                }
            }
        }
    }
}
