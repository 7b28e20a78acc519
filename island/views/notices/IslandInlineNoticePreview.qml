// One inline notice on the open island's black, for the pictures of the views.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: root

    required property IslandInlineNoticeViewModel viewModel

    implicitWidth: Math.max(notice.implicitWidth, 200) + 2 * ThemeMetrics.spacingXxxl
    implicitHeight: notice.implicitHeight + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.islandFill

    IslandInlineNotice {
        id: notice

        anchors.centerIn: parent
        width: implicitWidth
        height: implicitHeight
        viewModel: root.viewModel
        maximumTextWidth: 360
    }
}
