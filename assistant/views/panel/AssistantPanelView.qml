// The assistant panel: a black rounded panel with a hairline edge holding, in the full layout,
// the header over the columns (the sessions sidebar and its divider when shown, the transcript
// pane and its divider unless collapsed, and the answers pane taking the rest), and in the compact
// layout the compact header row over the answers. The header card's popover and the label picker
// lie over it; the backdrop drags the window. The panes fill the slots below; each takes this
// view's model as its `panel`.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    required property AssistantPanelViewModel viewModel

    readonly property real panelRadius: 22
    readonly property real padding: ThemeMetrics.spacingXl
    readonly property real spacing: ThemeMetrics.spacingM
    readonly property real headerHeight: 28
    readonly property real paneRadius: 14

    implicitWidth: 780
    implicitHeight: 492
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("AI Assistant")
    onWidthChanged: viewModel.measuredWidth = width
    Component.onCompleted: viewModel.measuredWidth = width

    // Where no compositor blends the panel's translucent window, the window is cut to the
    // panel's rounded outline: its corners had shown black around it.
    WindowDrawnOutline {
        window: root.Window.window
        rect: Qt.rect(0, 0, root.width, root.height)
        radius: root.panelRadius
    }

    Item {
        id: body

        anchors.fill: parent
        clip: true

        AssistantPanelBackdrop {
            anchors.fill: parent
            radius: root.panelRadius
        }

        // The answers pane's hidden keyboard shortcuts go here: invisible, 0 by 0, never hit.
        Item {
            id: keyboardLayerSlot

            width: 0
            height: 0
            opacity: 0
            enabled: true

            AssistantPanelShortcutLayer { panel: root.viewModel }
        }

        Loader {
            anchors.fill: parent
            anchors.margins: root.padding
            sourceComponent: root.viewModel.compact ? compactLayout : fullLayout
        }

        // The open header card's popover, placed over the whole panel by the header.
        AssistantCardLayer {
            id: cardLayerSlot

            anchors.fill: parent
            viewModel: root.viewModel.header
        }
    }

    Component {
        id: fullLayout

        Column {
            id: stack

            spacing: root.spacing

            // The header: one row 28 high, or two rows 8 apart when it fits no other way.
            AssistantPanelHeader {
                id: headerSlot

                width: stack.width
                height: implicitHeight
                viewModel: root.viewModel.header
            }

            Item {
                id: columns

                width: stack.width
                height: stack.height - headerSlot.height - stack.spacing
                onWidthChanged: root.viewModel.columnsWidth = width
                Component.onCompleted: root.viewModel.columnsWidth = width

                Row {
                    height: parent.height

                    IslandCardBackground {
                        visible: root.viewModel.sidebarVisible
                        width: root.viewModel.sidebarWidth
                        height: parent.height
                        cornerRadius: root.paneRadius
                        clip: true

                        AssistantSessionSidebar {
                            anchors.fill: parent
                            viewModel: root.viewModel.sidebar
                            acceptsShortcuts: root.viewModel.sidebarAcceptsShortcuts
                        }
                    }

                    PanelSplitDivider {
                        visible: root.viewModel.sidebarVisible
                        height: parent.height
                        onDragBy: (by) => root.viewModel.dragSidebar(by)
                        onDoubleClicked: root.viewModel.hideSidebar()
                    }

                    Row {
                        id: contentColumn

                        width: root.viewModel.contentWidth
                        height: parent.height

                        IslandCardBackground {
                            id: transcriptSlot

                            visible: !root.viewModel.transcriptCollapsed
                            width: root.viewModel.transcriptWidth
                            height: parent.height
                            cornerRadius: root.paneRadius
                            clip: true

                            AssistantTranscriptPane {
                                anchors.fill: parent
                                panel: root.viewModel
                            }
                        }

                        PanelSplitDivider {
                            visible: !root.viewModel.transcriptCollapsed
                            height: parent.height
                            onDragBy: (by) => root.viewModel.dragTranscript(by)
                            onDoubleClicked: root.viewModel.collapseTranscript()
                        }

                        IslandCardBackground {
                            id: answersSlot

                            width: contentColumn.width - (transcriptSlot.visible
                                       ? transcriptSlot.width + 8 : 0)
                            height: parent.height
                            cornerRadius: root.paneRadius
                            clip: true

                            AssistantAnswersPane { anchors.fill: parent; panel: root.viewModel }
                        }
                    }
                }
            }

            // The label picker lies over the whole panel while a label edit is under way: a
            // tap beside it closes it and does nothing else; the card sits 8 right of and 8
            // below the content column's top-left corner.
            Item {
                parent: body
                anchors.fill: parent
                visible: root.viewModel.labelPicker !== null

                // A click beside the picker closes it; assistive tools use its close button.
                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    onClicked: root.viewModel.closeLabelPicker()
                }

                Loader {
                    // Mapped again whenever the columns move the content column.
                    readonly property point corner: {
                        root.viewModel.sidebarWidth;
                        root.viewModel.sidebarVisible;
                        root.viewModel.columnsWidth;
                        return contentColumn.mapToItem(body, 0, 0);
                    }
                    x: corner.x + 8
                    y: corner.y + 8
                    active: root.viewModel.labelPicker !== null
                    sourceComponent: AssistantLabelPicker {
                        viewModel: root.viewModel.labelPicker
                    }
                }
            }
        }
    }

    Component {
        id: compactLayout

        Column {
            id: compactStack

            spacing: root.spacing

            // The compact header row: controls 8 apart in one row 28 high.
            AssistantCompactHeaderRow {
                id: compactHeaderSlot

                width: compactStack.width
                height: root.headerHeight
                viewModel: root.viewModel.header
                listeningControl: Component {
                    AssistantListeningControl {
                        viewModel: AssistantTranscriptPaneModel { panel: root.viewModel }
                    }
                }
                answerControl: Component {
                    AssistantAnswerControl {
                        viewModel: AssistantAnswersPaneModel { panel: root.viewModel }
                    }
                }
            }

            IslandCardBackground {
                id: answersContentSlot

                width: compactStack.width
                height: compactStack.height - compactHeaderSlot.height - compactStack.spacing
                cornerRadius: root.paneRadius
                clip: true

                AssistantAnswersContent { anchors.fill: parent; panel: root.viewModel }
            }
        }
    }

    // The hairline edge over everything: white at 10%, 1 point inside the panel's outline.
    Rectangle {
        anchors.fill: parent
        radius: root.panelRadius
        color: "transparent"
        border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.10)
        border.width: 1
    }
}
