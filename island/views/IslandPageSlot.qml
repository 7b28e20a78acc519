// The page of the open island's current page tab: the page's own view, made anew for every page,
// or the placeholder where that view is not built.
import QtQuick
import Korvane.Island

Item {
    id: slot

    // An IslandContentViewModel.
    required property var viewModel

    Loader {
        id: page

        anchors.fill: parent
        source: slot.viewModel.pageSource
    }

    Binding {
        target: page.item
        property: "viewModel"
        value: slot.viewModel
        when: page.status === Loader.Ready
    }
}
