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
    // The page a chosen tab brings in, until the frame that answers the press is drawn.
    property url arriving: ""

    onPageSourceChanged: page.load()

    // Brings in the page at `source`, for a tab chosen while the slot is on screen: it is made
    // once the window has drawn the frame that answers the press (the tab chosen, the pages'
    // cross-fade begun), while the fade's first step, a frame later, is awaited. Made at once,
    // it held that frame back, and the step came a frame after it all the same: every page
    // showed some 16 ms later. With `now` (no fade) it is made at once.
    function bringIn(source, now) {
        if (now) {
            slot.arriving = ""
            slot.pageSource = source
            return
        }
        slot.arriving = source
        arrival.request()
    }

    AfterFrame {
        id: arrival

        item: slot
        // A slot that went out meanwhile (another tab chosen) brings in nothing.
        onDrawn: {
            if (slot.arriving != "" && slot.enabled)
                slot.pageSource = slot.arriving
            slot.arriving = ""
        }
    }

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
