// The page of the open island's current page tab: the page's own view, made anew for every page,
// or the placeholder where that view is not built. The open island's content sets `pageSource`
// itself, so that a page on its way out keeps its own view.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: slot

    required property IslandContentViewModel viewModel
    property url pageSource: viewModel.pageSource

    onPageSourceChanged: page.load()

    Loader {
        id: page

        // Each page is made with its view model: made first and handed it after, its bindings
        // had run once without it, each writing an error.
        function load() {
            setSource(slot.pageSource, {"viewModel": slot.viewModel})
        }

        anchors.fill: parent
        Component.onCompleted: load()
    }

    // A page following a new size places its rows, lists and layouts before the frame, not as it
    // is drawn (a second frame at every step otherwise).
    PolishBeforeFrame {
        target: page
        wholeView: true
    }

    Binding {
        target: page.item
        property: "viewModel"
        value: slot.viewModel
        when: page.status === Loader.Ready
    }
}
