// The Reminders page in its window over the island's page area: the card asking for access, a
// loading card while the first load runs, or the sidebar beside the reminders list. Always 268
// high and dark, whatever the desktop's appearance; clipped around what floats beside the island.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    required property IslandRemindersWorkspaceModel viewModel

    implicitWidth: 804
    implicitHeight: IslandRemindersLook.pageHeight

    // Following a new size, its rows, list and layouts are placed before the frame, not as it is
    // drawn (a second frame at every step otherwise).
    PolishBeforeFrame {
        target: page
        wholeView: true
    }

    IslandFloatingCutouts {
        anchors.fill: parent
        floatingLayer: page.viewModel.floatingLayer

        Loader {
            anchors.fill: parent
            sourceComponent: page.viewModel.content === IslandRemindersWorkspaceModel.Page
                             && page.viewModel.list ? workingPage
                           : page.viewModel.content === IslandRemindersWorkspaceModel.Loading
                             ? loading : accessCard
        }
    }

    Component {
        id: workingPage

        RowLayout {
            spacing: IslandRemindersLook.pageSpacing

            IslandRemindersSidebar {
                Layout.preferredWidth: IslandRemindersLook.sidebarWidth
                Layout.fillHeight: true
                sidebar: page.viewModel.sidebar
            }
            IslandRemindersList {
                Layout.fillWidth: true
                Layout.fillHeight: true
                list: page.viewModel.list
            }
        }
    }

    Component {
        id: loading

        IslandCard {
            ProgressSpinner {
                anchors.centerIn: parent
                width: IslandRemindersLook.spinnerSize
                height: IslandRemindersLook.spinnerSize
                color: ThemeColours.islandText
                running: true
                Accessible.name: qsTr("Loading reminders")
            }
        }
    }

    Component {
        id: accessCard

        IslandRemindersAccessCard {
            workspace: page.viewModel
        }
    }
}
