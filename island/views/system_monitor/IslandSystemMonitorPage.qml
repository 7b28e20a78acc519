// The island's System page: the CPU and memory cards over the network, disk and power tiles,
// beside the top applications. The machine is read while the page is shown: it holds the
// monitor from when it is made until it goes.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its monitor.
    property var viewModel
    readonly property IslandSystemMonitorPageModel monitor: viewModel ? viewModel.systemMonitor
                                                                      : null

    implicitWidth: 784
    implicitHeight: 196
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("System")

    onMonitorChanged: {
        if (held)
            held.release()
        held = monitor
        if (held)
            held.hold()
    }
    property IslandSystemMonitorPageModel held: null
    Component.onDestruction: if (held) held.release()

    // Made only once there is a monitor: its figures bind to it throughout.
    Loader {
        anchors.fill: parent
        active: page.monitor !== null
        sourceComponent: RowLayout {
            spacing: IslandMonitorLook.gap

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: IslandMonitorLook.gap

                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 118
                    spacing: IslandMonitorLook.gap

                    IslandCard {
                        Layout.preferredWidth: 194
                        Layout.fillHeight: true

                        IslandMonitorCpuCard {
                            anchors.fill: parent
                            monitor: page.monitor
                        }
                    }
                    IslandCard {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        IslandMonitorMemoryCard {
                            anchors.fill: parent
                            monitor: page.monitor
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 68
                    spacing: IslandMonitorLook.gap

                    IslandMonitorTile {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        IslandMonitorNetworkTile {
                            anchors.fill: parent
                            monitor: page.monitor
                        }
                    }
                    IslandMonitorTile {
                        Layout.preferredWidth: 139
                        Layout.fillHeight: true

                        IslandMonitorDiskTile {
                            anchors.fill: parent
                            monitor: page.monitor
                        }
                    }
                    IslandMonitorTile {
                        Layout.preferredWidth: 160
                        Layout.fillHeight: true

                        IslandMonitorPowerTile {
                            anchors.fill: parent
                            monitor: page.monitor
                        }
                    }
                }
            }
            IslandCard {
                Layout.preferredWidth: 272
                Layout.fillHeight: true

                IslandMonitorTopAppsCard {
                    anchors.fill: parent
                    monitor: page.monitor
                }
            }
        }
    }
}
