// The island's own page for its Meetings tab, under the Meetings panel laid over it: the outline
// of the panel's two columns, the list's card and the detail's, so that the island draws the
// page's shape while the panel comes in. One element named "Meetings" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island
import Korvane.Ui

Item {
    // The island content's view model, handed to every page; this one shows nothing of it.
    property var viewModel

    implicitWidth: 812
    implicitHeight: IslandChromeLook.meetingsColumnsHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Meetings")

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: IslandChromeLook.meetingsColumnsHeight
        spacing: ThemeMetrics.spacingL

        IslandCardBackground {
            Layout.preferredWidth: IslandChromeLook.meetingsListWidth
            Layout.fillHeight: true
            cornerRadius: IslandChromeLook.cardCornerRadius
            Accessible.ignored: true
        }
        IslandCardBackground {
            Layout.fillWidth: true
            Layout.fillHeight: true
            cornerRadius: IslandChromeLook.cardCornerRadius
            Accessible.ignored: true
        }
    }
}
