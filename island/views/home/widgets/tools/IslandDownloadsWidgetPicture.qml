// A file's picture in the Downloads widget, `size` on a side: its thumbnail, else its type's
// symbol, with an unfinished file's bar over its foot on pictures of 32 points or more (never on a
// row's small one), moving unless the download is held, with the bar's shadow.
// Qt 6.4's qmllint does not see the delegates' maps' keys.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: picture

    // A file of IslandDownloadsWidgetModel.files.
    required property var file
    property real size: IslandDownloadsTheme.widgetRowPicture

    width: size
    height: size
    Accessible.ignored: true

    IslandDownloadPicture {
        anchors.fill: parent
        cell: picture.file
        symbolSize: picture.size * 0.6
    }
    IslandDownloadBarShadow {
        bar: bar
    }
    IslandDownloadBar {
        id: bar

        anchors.bottom: parent.bottom
        anchors.bottomMargin: ThemeMetrics.spacingHairline
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width * 0.76
        height: IslandDownloadsTheme.rowBar
        visible: picture.file.hasBar && picture.size >= 32
        fraction: picture.file.barFraction
        moving: picture.file.barMoving
    }
}
