// The island's own page for its Reminders tab, under the Reminders window laid over it: the
// outline of the window's two columns (the sidebar's card, 200 wide, and the list's card beside
// it), so that the island draws the page's shape while the window comes in. One element named
// "Reminders" for assistive tools.
import QtQuick
import QtQuick.Layouts
import Korvane.Island

Item {
    // The island content's view model, handed to every page; this one shows nothing of it.
    property var viewModel

    implicitHeight: IslandRemindersLook.pageHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Reminders")

    RowLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: IslandRemindersLook.pageHeight
        spacing: IslandRemindersLook.pageSpacing

        IslandCardBackground {
            Layout.preferredWidth: IslandRemindersLook.sidebarWidth
            Layout.fillHeight: true
            Accessible.ignored: true
        }
        IslandCardBackground {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Accessible.ignored: true
        }
    }
}
