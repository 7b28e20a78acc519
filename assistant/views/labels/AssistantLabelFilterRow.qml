// The row of filter chips above the saved sessions: one chip per series with its count, an
// outlined chip for the sessions without a series and, while a filter is on, a chip that clears
// it; at most two rows, the second ending in a chip that shows the others.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    required property AssistantLabelFilterRowModel viewModel

    implicitHeight: viewModel.rowHeight
    clip: true
    onWidthChanged: if (viewModel) viewModel.measuredWidth = width
    Component.onCompleted: if (viewModel && width > 0) viewModel.measuredWidth = width

    Behavior on implicitHeight {
        NumberAnimation {
            duration: AssistantLabelLook.chipRowsAnimation
            easing.type: Easing.InOutQuad
        }
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: rowsArea.implicitHeight
        interactive: root.viewModel.scrolls
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: rowsArea

            width: parent.width
            spacing: AssistantLabelLook.chipRowSpacing

            Repeater {
                model: root.viewModel.rows

                delegate: Row {
                    id: chipRow

                    required property var modelData
                    required property int index

                    height: AssistantLabelLook.chipHeight
                    spacing: AssistantLabelLook.chipRowSpacing

                    Repeater {
                        model: chipRow.modelData.chips

                        delegate: AssistantFilterChip {
                            required property var modelData

                            chip: modelData
                            maximumWidth: root.width
                            onClicked: root.viewModel.click(modelData.id)
                        }
                    }

                    IslandButton {
                        id: expandButton

                        visible: root.viewModel.overflowing
                                 && chipRow.index === root.viewModel.rows.length - 1
                        kind: IslandButtonStyle.Capsule
                        HoverToolTip {
                            control: expandButton
                            hovering: expandButton.hovered
                            text: root.viewModel.expandHelp
                            delay: 0
                        }
                        Accessible.name: root.viewModel.expandHelp
                        onClicked: root.viewModel.toggleExpanded()
                        contentItem: Rectangle {
                            implicitWidth: expandFace.implicitWidth + 2 * AssistantLabelLook.chipPadding
                            implicitHeight: AssistantLabelLook.chipHeight
                            radius: height / 2
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

                            Item {
                                id: expandFace

                                anchors.centerIn: parent
                                implicitWidth: root.viewModel.expanded ? AssistantLabelLook.chipSymbolWidth : plus.implicitWidth
                                implicitHeight: AssistantLabelLook.chipHeight

                                Text {
                                    id: plus

                                    anchors.centerIn: parent
                                    visible: !root.viewModel.expanded
                                    text: root.viewModel.expandText
                                    font.pixelSize: AssistantLabelLook.chipFont
                                    font.weight: Font.DemiBold
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                                }
                                SymbolIcon {
                                    anchors.centerIn: parent
                                    visible: root.viewModel.expanded
                                    symbol: "chevron.up"
                                    size: 8
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
