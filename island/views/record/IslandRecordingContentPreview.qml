// The recording content and the recording strip in a card of their own, for the pictures of the
// views: the content as the recording card holds it, the strip above it at the compact height.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandViewModel viewModel
    property bool confirmingDiscard: false

    implicitWidth: 420
    implicitHeight: 220
    color: ThemeColours.islandFill

    Column {
        anchors.centerIn: parent
        spacing: ThemeMetrics.spacingL

        IslandRecordingStrip {
            width: 200
            height: root.viewModel.recordingCard.stripHeight
            card: root.viewModel.recordingCard
        }
        IslandPanelCard {
            id: panel

            width: root.viewModel.record.cardWidth
            showsPointer: false

            IslandRecordingContent {
                width: panel.width - 2 * panel.padding
                height: 148 - 2 * panel.padding - 7
                card: root.viewModel.recordingCard
                confirmingDiscard: root.confirmingDiscard
            }
        }
    }
}
