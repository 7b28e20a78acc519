// The island's Apps page: the picker while it is open; else the grid of pinned apps over the
// footer, with the open tile's menu laid over them; else, with nothing pinned, the card that
// offers to add apps. The page tells its model when it shows, so that the running apps are
// followed meanwhile.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandAppsPageModel apps: viewModel ? viewModel.apps : null
    property IslandAppsPageModel held: null

    implicitWidth: 784
    implicitHeight: IslandAppsTheme.grid + ThemeMetrics.spacingS + IslandAppsTheme.footer
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Apps")

    onAppsChanged: {
        if (held)
            held.setShown(false)
        held = apps
        if (held)
            held.setShown(true)
    }
    Component.onCompleted: {
        if (held === null && apps !== null) {
            held = apps
            held.setShown(true)
        }
    }
    Component.onDestruction: if (held) held.setShown(false)

    // Done, or Esc, hides the picker with the keyboard on it: the page's first control shown
    // takes the keyboard (the empty card's Add Apps), else the page itself, where it stayed on
    // the hidden Done.
    function keepTheKeyboard() {
        const window = page.Window.window
        const focused = window ? window.activeFocusItem : null
        if (!focused || focused.visible || !page.holds(picker, focused))
            return
        for (let next = page.nextItemInFocusChain(true), step = 0; next && step < 200;
             next = next.nextItemInFocusChain(true), ++step) {
            if (!page.holds(page, next))
                break
            if (next.visible) {
                next.forceActiveFocus(Qt.TabFocusReason)
                return
            }
        }
        page.forceActiveFocus()
    }
    function holds(container, item) {
        for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
            if (ancestor === container)
                return true
        }
        return false
    }

    IslandAppsPicker {
        id: picker

        anchors.fill: parent
        visible: page.apps !== null && page.apps.picking
        apps: page.apps
        onVisibleChanged: if (!visible) Qt.callLater(page.keepTheKeyboard) // qmllint disable type
    }

    Item {
        anchors.fill: parent
        visible: page.apps !== null && !page.apps.picking && page.apps.hasApps

        IslandAppsGrid {
            id: grid

            width: parent.width
            height: IslandAppsTheme.grid
            apps: page.apps
        }
        IslandAppsFooter {
            anchors.bottom: parent.bottom
            width: parent.width
            apps: page.apps
        }
        IslandAppMenu {
            anchors.fill: parent
            apps: page.apps
            tileOrigin: page.apps ? Qt.point(page.apps.menuX - grid.contentX,
                                             page.apps.menuY - grid.contentY)
                                  : Qt.point(0, 0)
        }
    }

    IslandCard {
        anchors.fill: parent
        implicitWidth: 0
        implicitHeight: 0
        visible: page.apps !== null && !page.apps.picking && !page.apps.hasApps

        IslandAppsEmpty {
            anchors.fill: parent
            apps: page.apps
        }
    }
}
