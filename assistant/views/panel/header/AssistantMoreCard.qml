// The assistant panel's more card: its menu rows (new conversation, compact mode, the
// conversation, panel layout reset, transcript copy and the links), the text-size row with its
// stepper, and thin dividers between the groups. Every row hands its action to the panel header.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Column {
    id: card

    required property AssistantMoreCardModel viewModel

    spacing: ThemeMetrics.islandChoiceListGap

    component MenuSymbol: SymbolIcon {
        width: 18
        size: 11.5
        weight: Font.DemiBold
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
    }

    component MenuTitle: Text {
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.assistantMenuFont
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
        elide: Text.ElideRight
        maximumLineCount: 1
    }

    component StepperButton: IslandButton {
        id: stepper

        required property var step

        kind: IslandButtonStyle.Capsule
        enabled: step.enabled
        HoverToolTip {
            control: stepper
            hovering: stepper.hovered
            text: stepper.step.help
            delay: 0
        }
        Accessible.name: step.label
        onClicked: card.viewModel.run(step.action)

        contentItem: Rectangle {
            implicitWidth: 24
            implicitHeight: 22
            radius: height / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: stepper.step.symbol
                size: 10
                weight: Font.Bold
                color: ThemeColours.withAlpha(ThemeColours.islandText, stepper.enabled ? 0.85 : 0.3)
            }
        }
    }

    Repeater {
        model: card.viewModel.entries

        Loader {
            id: entry

            required property var modelData

            width: card.width
            sourceComponent: entry.modelData.kind === AssistantMoreCardModel.Divider ? divider
                             : entry.modelData.kind === AssistantMoreCardModel.TextSize ? textSize : menuRow

            Component {
                id: menuRow

                // A menu item to assistive tools: Qt Quick 6.4 reads every button by its own
                // kind, whatever role its QML names, so the island's button (a push button to
                // them) only draws the row and takes the pointer, and the menu item around it
                // has the keyboard and the name.
                T.MenuItem {
                    id: row

                    implicitWidth: face.implicitWidth
                    implicitHeight: face.implicitHeight
                    padding: 0
                    focusPolicy: Qt.StrongFocus
                    enabled: entry.modelData.enabled
                    opacity: entry.modelData.enabled ? 1 : 0.4
                    Accessible.name: entry.modelData.title
                    Accessible.onPressAction: row.clicked()
                    onClicked: card.viewModel.run(entry.modelData.action)

                    contentItem: IslandButton {
                        id: face

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: ThemeMetrics.assistantMenuRowRadius
                        focusPolicy: Qt.NoFocus
                        keyboardFocused: row.visualFocus
                        Accessible.ignored: true
                        onClicked: row.clicked()

                        contentItem: Item {
                            implicitWidth: card.width
                            implicitHeight: ThemeMetrics.assistantMenuRowHeight

                            Row {
                                x: ThemeMetrics.spacingM
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: ThemeMetrics.spacingM

                                MenuSymbol {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: entry.modelData.symbol
                                }
                                MenuTitle {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: card.width - 4 * ThemeMetrics.spacingM - 18 - hint.implicitWidth
                                    text: entry.modelData.title
                                }
                            }
                            Text {
                                id: hint

                                anchors.right: parent.right
                                anchors.rightMargin: ThemeMetrics.spacingM
                                anchors.verticalCenter: parent.verticalCenter
                                text: entry.modelData.keyHint
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.assistantKeyHintFont
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                            }
                        }
                    }
                }
            }

            Component {
                id: divider

                Item {
                    implicitHeight: 7

                    Rectangle {
                        x: ThemeMetrics.spacingS
                        y: (parent.height - 1) / 2
                        width: parent.width - 2 * ThemeMetrics.spacingS
                        height: 1
                        color: ThemeColours.assistantDivider
                    }
                }
            }

            Component {
                id: textSize

                Item {
                    implicitHeight: ThemeMetrics.assistantMenuRowHeight

                    Row {
                        x: ThemeMetrics.spacingM
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ThemeMetrics.spacingM

                        MenuSymbol {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: entry.modelData.symbol
                        }
                        MenuTitle {
                            anchors.verticalCenter: parent.verticalCenter
                            text: entry.modelData.title
                        }
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.rightMargin: ThemeMetrics.spacingXs
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: ThemeMetrics.spacingXxs

                        StepperButton {
                            step: card.viewModel.textSize.minus
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(20, implicitWidth)
                            horizontalAlignment: Text.AlignHCenter
                            text: card.viewModel.textSize.value
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.islandChipFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                        }
                        StepperButton {
                            step: card.viewModel.textSize.plus
                        }
                        StepperButton {
                            step: card.viewModel.textSize.reset
                        }
                    }
                }
            }
        }
    }
}
