// The island's Apps page: the picker while it is open; else the grid of pinned apps over the
// footer, with the open tile's menu laid over them; else, with nothing pinned, the card that
// offers to add apps. The three cross-fade on a spring of 0.2 s, the one going taking no input.
// The page tells its model when it shows, so that the running apps are followed meanwhile.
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
    // the hidden Done. The picker fades out taking no input, which lets the keyboard go with it.
    function keepTheKeyboard() {
        const window = page.Window.window
        const focused = window ? window.activeFocusItem : null
        if (focused && focused !== window.contentItem && !page.holds(picker, focused))
            return
        for (let next = page.nextItemInFocusChain(true), step = 0; next && step < 200;
             next = next.nextItemInFocusChain(true), ++step) {
            if (!page.holds(page, next))
                break
            if (next.visible && next.enabled && !page.holds(picker, next)) {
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

    // One of the page's three views, shown alone once the page has chosen it.
    component FadingPart: Item {
        required property bool shown

        anchors.fill: parent
        opacity: shown ? 1 : 0
        // Shown at once as it comes, before its fade has drawn a frame.
        visible: shown || opacity > 0
        enabled: shown

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.spring020.duration
                easing: ThemeMotion.spring020.easing
            }
        }
    }

    FadingPart {
        shown: page.apps !== null && page.apps.picking
        onShownChanged: if (!shown) Qt.callLater(page.keepTheKeyboard) // qmllint disable type

        IslandAppsPicker {
            id: picker

            anchors.fill: parent
            apps: page.apps
        }
    }

    FadingPart {
        shown: page.apps !== null && !page.apps.picking && page.apps.hasApps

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

    FadingPart {
        shown: page.apps !== null && !page.apps.picking && !page.apps.hasApps

        IslandCard {
            anchors.fill: parent
            implicitWidth: 0
            implicitHeight: 0

            IslandAppsEmpty {
                anchors.fill: parent
                apps: page.apps
            }
        }
    }
}
