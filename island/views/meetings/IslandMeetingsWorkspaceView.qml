// The Meetings page in its window: the list column and the detail column side by side. Over the
// island the page is the whole window, clipped around what floats beside the island; standing on
// its own it draws its own chrome: a black rounded backdrop with a faint border, which moves the
// window when dragged, and a header with the close button, the page's symbol and its title.
// While a label edit is under way the label picker lies over the columns on a dimmed backdrop; a
// tap on the backdrop closes it and does nothing else.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    required property IslandMeetingsWorkspaceModel viewModel
    readonly property real chromePadding: viewModel.standalone ? viewModel.windowPadding : 0

    implicitWidth: 812
    implicitHeight: viewModel.standalone ? 446 : IslandChromeLook.meetingsColumnsHeight

    Rectangle {
        anchors.fill: parent
        visible: page.viewModel.standalone
        radius: page.viewModel.windowCornerRadius
        color: page.viewModel.windowFill
        border.color: page.viewModel.windowBorder
        border.width: 1

        // A drag from the backdrop moves the window.
        WindowMoveArea {
            anchors.fill: parent
            Accessible.ignored: true
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: page.chromePadding
        spacing: page.viewModel.standalone ? page.viewModel.windowPadding : 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: page.viewModel.headerHeight
            visible: page.viewModel.standalone
            spacing: ThemeMetrics.spacingM

            IslandRoundButton {
                symbol: "xmark"
                diameter: 22
                help: qsTr("Close")
                onClicked: page.viewModel.close()
            }
            IslandSymbol {
                symbol: "list.clipboard"
                size: ThemeType.fontSubheadline
                weight: Font.DemiBold
                color: page.viewModel.accent
            }
            Text {
                text: qsTr("Meetings")
                color: ThemeColours.islandText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
            }
            Item {
                Layout.fillWidth: true
            }
        }

        IslandFloatingCutouts {
            Layout.fillWidth: true
            Layout.preferredHeight: IslandChromeLook.meetingsColumnsHeight
            floatingLayer: page.viewModel.floatingLayer

            RowLayout {
                anchors.fill: parent
                spacing: ThemeMetrics.spacingL

                Loader {
                    Layout.preferredWidth: IslandChromeLook.meetingsListWidth
                    Layout.fillHeight: true
                    sourceComponent: page.viewModel.listColumn ? listColumn : emptyListCard
                }
                IslandMeetingDetailView {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    viewModel: page.viewModel.detail
                }
            }

            // The label picker layer over the columns (the standalone header and padding stay
            // uncovered); it fades in and out, the card going with the edit it served.
            Item {
                id: pickerLayer

                readonly property bool open: page.viewModel.labelPicker !== null

                anchors.fill: parent
                visible: opacity > 0
                enabled: open
                opacity: open ? 1 : 0
                // The card's field takes the keyboard, as a click on a field of the page would
                // give it, so typing and Escape reach the card; as the card closes the keyboard
                // goes back to the control that opened it (Label This Session), where it had
                // gone to none and the next Tab to the page's first control.
                readonly property FocusReturn keyboard: FocusReturn {}
                onOpenChanged: {
                    if (!open) {
                        keyboard.giveBack()
                        return
                    }
                    keyboard.remember(page)
                    if (page.Window.window)
                        page.Window.window.requestActivate()
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: IslandMeetingsTheme.pickerFade
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    color: IslandMeetingsTheme.pickerBackdrop

                    // A tap beside the picker closes it; assistive tools use its close button.
                    MouseArea {
                        anchors.fill: parent
                        enabled: pickerLayer.open
                        Accessible.ignored: true
                        onClicked: page.viewModel.closeLabelPicker()
                    }
                }

                // One card per edit: a new target makes a new card, and a closed one goes at once.
                Repeater {
                    model: page.viewModel.labelPicker ? [page.viewModel.labelPicker] : []

                    delegate: AssistantLabelPicker {
                        required property AssistantLabelPickerModel modelData

                        x: (pickerLayer.width - width) / 2
                        y: IslandMeetingsTheme.pickerTopInset
                        viewModel: modelData
                    }
                }
            }
        }
    }

    Component {
        id: listColumn

        IslandMeetingsListColumn {
            viewModel: page.viewModel.listColumn
        }
    }
    Component {
        id: emptyListCard

        IslandCardBackground {
            cornerRadius: IslandChromeLook.cardCornerRadius
        }
    }
}
