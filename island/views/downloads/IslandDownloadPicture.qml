// A download's picture: its thumbnail, whole and centred in the item, once the file has finished
// and one was found; else the symbol of its type, faded while the file is still being written.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: picture

    // A cell of the page model: symbol, finished, hasPicture, picture, pictureAspect.
    required property var cell
    property real symbolSize: 13
    readonly property real aspect: cell.hasPicture ? cell.pictureAspect : 1

    Accessible.ignored: true

    IslandSymbol {
        anchors.centerIn: parent
        visible: !picture.cell.hasPicture
        symbol: picture.cell.symbol
        size: picture.symbolSize
        color: ThemeColours.islandText
        opacity: picture.cell.finished ? 1 : 0.55
    }

    RoundedPicture {
        anchors.centerIn: parent
        visible: picture.cell.hasPicture
        width: picture.aspect >= 1 ? parent.width : parent.width * picture.aspect
        height: picture.aspect >= 1 ? parent.height / picture.aspect : parent.height
        image: picture.cell.picture
        radius: IslandDownloadsTheme.pictureRadius
    }
}
