// The island's Battery page: the computer's own battery beside the batteries of the devices near
// it. While the page shows it holds its view model, which reads the batteries at once and every
// 10 seconds; without the computer's battery the devices card takes the whole page.
import QtQuick
import QtQuick.Layouts
import Korvane.Island

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its battery model.
    property var viewModel
    readonly property IslandBatteryPageModel battery: viewModel ? viewModel.battery : null
    property IslandBatteryPageModel held: null

    implicitWidth: 784
    implicitHeight: 172
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Battery")

    onBatteryChanged: {
        if (held)
            held.release()
        held = battery
        if (held)
            held.hold()
    }
    Component.onCompleted: {
        if (!held && battery) {
            held = battery
            held.hold()
        }
    }
    Component.onDestruction: if (held) held.release()

    RowLayout {
        anchors.fill: parent
        visible: page.battery !== null
        spacing: IslandBatteryLook.pageGap

        IslandCard {
            Layout.preferredWidth: IslandBatteryLook.computerCardWidth
            Layout.fillHeight: true
            visible: page.battery !== null && page.battery.hasComputer

            IslandMacBatteryCard {
                anchors.fill: parent
                computer: page.battery ? page.battery.computer : ({})
            }
        }
        IslandCard {
            Layout.fillWidth: true
            Layout.fillHeight: true

            IslandBatteryDevicesCard {
                anchors.fill: parent
                devices: page.battery ? page.battery.devices : []
            }
        }
    }
}
