// The Weather page as the island's open panel shows it: on the island's black.
import QtQuick
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: preview

    // The preview's view model, which hands the page its weather model.
    property var viewModel

    implicitWidth: page.implicitWidth + 2 * ThemeMetrics.spacingL
    implicitHeight: page.implicitHeight + 2 * ThemeMetrics.spacingL
    color: ThemeColours.islandFill

    IslandWeatherPage {
        id: page

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingL
        viewModel: preview.viewModel
    }

    function stripIn(item) {
        if (item.objectName === "weatherHourlyStrip")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = stripIn(item.children[i])
            if (found)
                return found
        }
        return null
    }

    // A picture of the hourly strip under the pointer, scrolled part of the way: both fades and
    // both page buttons show. Once the strip is laid out.
    Timer {
        interval: 0
        running: preview.viewModel !== undefined && preview.viewModel.stripHovered === true
        onTriggered: {
            const strip = preview.stripIn(page)
            if (strip) {
                strip.pointerOver = true
                strip.contentX = 120
            }
        }
    }
}
