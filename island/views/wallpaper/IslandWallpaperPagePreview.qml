// The Wallpaper page as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the page its wallpaper model.
    property var viewModel

    implicitWidth: page.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: page.implicitHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandWallpaperPage {
        id: page

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        viewModel: preview.viewModel
    }

    function listIn(item) {
        if (item.objectName === "wallpaperDisplayList")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = listIn(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // A picture of the displays list scrolled half a card down, a card cut at its top and its
    // bottom: the list holds more displays than the three it shows at once. Once it is laid out.
    Timer {
        interval: 0
        running: preview.viewModel !== undefined && preview.viewModel.listScrolled === true
        onTriggered: {
            const list = preview.listIn(page)
            if (list)
                list.contentY = list.originY + 18
        }
    }
}
