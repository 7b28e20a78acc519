// One inline notice on the open island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandInlineNoticeViewModel viewModel

    implicitWidth: Math.max(notice.implicitWidth, 200) + 2 * Theme.spacingXxxl
    implicitHeight: notice.implicitHeight + 2 * Theme.spacingXxxl
    color: Theme.islandFill

    IslandInlineNotice {
        id: notice

        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        viewModel: root.viewModel
        maximumTextWidth: 360
    }
}
