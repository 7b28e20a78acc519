// The Meetings page in its window: the list column and the detail column side by side. Over the
// island the page is the whole window, clipped around what floats beside the island; standing on
// its own it draws its own chrome: a black rounded backdrop with a faint border, which moves the
// window when dragged, and a header with the close button, the page's symbol and its title.
import QtQuick
import QtQuick.Layouts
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

        // A press on the backdrop moves the window.
        MouseArea {
            anchors.fill: parent
            Accessible.ignored: true
            onPressed: if (page.Window.window) page.Window.window.startSystemMove()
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
            spacing: Theme.spacingM

            IslandRoundButton {
                symbol: "xmark"
                diameter: 22
                help: qsTr("Close")
                onClicked: page.viewModel.close()
            }
            IslandSymbol {
                symbol: "list.clipboard"
                size: Theme.fontSubheadline
                weight: Font.DemiBold
                color: page.viewModel.accent
            }
            Text {
                text: qsTr("Meetings")
                color: Theme.islandText
                font.pixelSize: Theme.fontBody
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
                spacing: Theme.spacingL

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
