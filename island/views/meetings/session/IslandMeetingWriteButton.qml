// The Notes tab's accessory in the meeting session panel's tab bar: Stop while a write-up runs;
// otherwise the capsule of the write-up in force (dimmed while it cannot start, its tooltip naming
// the passes a long meeting takes) and the toggle of the chooser of other write-ups.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Row {
    id: write

    required property IslandMeetingTabBarModel viewModel

    spacing: ThemeMetrics.spacingXs

    IslandProminentCapsule {
        id: stopWriting

        anchors.verticalCenter: parent.verticalCenter
        visible: write.viewModel.writeShowsStop
        title: qsTr("Stop")
        symbol: "stop.circle"
        tint: ThemeColours.islandRecordingRed
        onClicked: write.viewModel.stopWriting()

        HoverToolTip {
            control: stopWriting
            hovering: stopWriting.hovered
            text: qsTr("Stop writing the notes — nothing is kept")
            delay: 600
        }
    }

    IslandProminentCapsule {
        id: writeCapsule

        anchors.verticalCenter: parent.verticalCenter
        visible: !write.viewModel.writeShowsStop
        title: write.viewModel.writeTitle
        symbol: write.viewModel.writeSymbol
        tint: ThemeColours.islandAccent
        enabled: write.viewModel.writeEnabled
        opacity: enabled ? 1 : 0.45
        HoverToolTip {
            control: writeCapsule
            hovering: writeCapsule.hovered
            text: write.viewModel.writeHelp
        }
        onClicked: write.viewModel.write()
    }

    IslandIconButton {
        anchors.verticalCenter: parent.verticalCenter
        visible: !write.viewModel.writeShowsStop
        symbol: "chevron.down"
        isOn: write.viewModel.choosingOutput ? true : undefined
        size: 10
        help: qsTr("Other Write-ups")
        onClicked: write.viewModel.toggleChooser()
    }
}
