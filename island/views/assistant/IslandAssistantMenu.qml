// The assistant's pop-out menu over the island: a clear backdrop that closes it, and a card
// beside the band button (its place, pointer and clamps from the view model) with the title, the
// settings entry and the two mode buttons, which start or stop listening. It draws nothing
// unless the menu is open and the button has published its bounds, and fades in and out.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Window
import QtQml.Models
import Korvane.Island
import Korvane.Ui

Item {
    id: menu

    // An IslandAssistantViewModel.
    required property var assistant
    readonly property bool shown: assistant.menuOpen && assistant.hasAnchor
    readonly property var placement: {
        // Re-read when the anchor or the area changes.
        menu.assistant.anchorRevision
        const topLeft = menu.mapToItem(null, 0, 0)
        return menu.assistant.placeMenu(topLeft.x, topLeft.y, menu.width, menu.height)
    }

    // A window of the card's own on a desktop (X11), where the windows of the island's pages could
    // stand over it; offscreen it is drawn in the island's window.
    readonly property bool ownWindow: Qt.platform.pluginName === "xcb"

    visible: opacity > 0
    enabled: shown
    opacity: shown ? 1 : 0

    // While open, the card follows the button wherever the band lays it out.
    Timer {
        interval: 16
        repeat: true
        triggeredOnStart: true
        running: menu.assistant.menuOpen
        onTriggered: menu.assistant.requestAnchor()
    }

    Behavior on opacity {
        NumberAnimation {
            duration: menu.assistant.menuFadeDuration
            easing: menu.assistant.menuFadeEasing
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: menu.shown
        Accessible.ignored: true
        onClicked: menu.assistant.closeMenus()
    }

    Component {
        id: cardView

        IslandPanelCard {
            // In a window of its own the card is no child of this item: it too takes no
            // input while it fades out.
            enabled: menu.shown
            castsShadow: !menu.ownWindow
            menuShown: menu.shown
            width: IslandAssistantTheme.menuWidth
            pointsUp: menu.placement.pointsUp
            pointerX: menu.placement.pointerX
            showsPointer: menu.placement.showsPointer

            Column {
                width: parent.width
                spacing: ThemeMetrics.spacingM

                Item {
                    width: parent.width
                    height: IslandAssistantTheme.menuHeaderHeight

                    IslandPanelTitle {
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("AI Assistant")
                    }
                    IslandMenuSettingsButton {
                        anchors.right: parent.right
                        anchors.rightMargin: -ThemeMetrics.spacingXs
                        anchors.verticalCenter: parent.verticalCenter
                        title: menu.assistant.settingsTitle
                        onClicked: menu.assistant.openAssistantSettings()
                    }
                }

                Row {
                    id: modes

                    width: parent.width
                    spacing: ThemeMetrics.spacingS

                    Repeater {
                        model: menu.assistant.modeButtons

                        IslandButton {
                            id: mode

                            required property var modelData
                            required property int index

                            kind: IslandButtonStyle.Rounded
                            cornerRadius: IslandAssistantTheme.modeButtonRadius
                            width: (modes.width - modes.spacing) / 2
                            Accessible.name: modelData.title
                            onClicked: menu.assistant.chooseMode(index)

                            contentItem: Rectangle {
                                implicitHeight: IslandAssistantTheme.modeButtonHeight
                                radius: IslandAssistantTheme.modeButtonRadius
                                color: mode.modelData.active
                                       ? ThemeColours.assistantAccent
                                       : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

                                Row {
                                    anchors.fill: parent
                                    anchors.leftMargin: ThemeMetrics.spacingL
                                    anchors.rightMargin: ThemeMetrics.spacingL
                                    spacing: ThemeMetrics.spacingM

                                    Item {
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: IslandAssistantTheme.modeSymbolWidth
                                        height: symbol.implicitHeight

                                        IslandSymbol {
                                            id: symbol

                                            anchors.centerIn: parent
                                            symbol: mode.modelData.symbol
                                            size: IslandChromeLook.bandFontSize
                                            weight: Font.DemiBold
                                            color: mode.modelData.active ? ThemeColours.islandFill
                                                                         : ThemeColours.islandText
                                        }
                                    }
                                    // A title longer than the button wraps onto a second line
                                    // (German's "Meeting-Notizen stoppen"), then is set smaller.
                                    Text {
                                        width: parent.width - IslandAssistantTheme.modeSymbolWidth
                                               - parent.spacing
                                        height: parent.height
                                        verticalAlignment: Text.AlignVCenter
                                        text: mode.modelData.title
                                        textFormat: Text.PlainText
                                        font.pixelSize: ThemeType.assistantMenuFont
                                        font.weight: Font.DemiBold
                                        color: mode.modelData.active ? ThemeColours.islandFill
                                                                     : ThemeColours.islandText
                                        wrapMode: Text.Wrap
                                        maximumLineCount: 2
                                        fontSizeMode: Text.Fit
                                        minimumPixelSize: Math.floor(ThemeType.assistantMenuFont * 0.75)
                                        elide: Text.ElideRight
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // Drawn in the island's window where nothing else stands over it (the views' previews),
    // in a layer over the page as its own window is on the desktop.
    Loader {
        z: 1
        active: !menu.ownWindow
        x: menu.placement.x
        y: menu.placement.y
        sourceComponent: cardView
    }

    // On the desktop the card has a window of its own, above the windows of the island's pages
    // (the chat's ask bar, the Meetings and Reminders panels), which stand over the island's area.
    // Without a compositor its clear parts show dark, so it casts no shadow there.
    // Made while the card shows, so that no hidden window of it lingers.
    Instantiator {
        active: menu.ownWindow && menu.visible

        delegate: Window {
            id: cardWindow

            // Its clicks are the island's own (platform/windows/window_part_of_parent.h).
            readonly property bool korvanePartOfParent: true
            readonly property point origin: {
                menu.assistant.anchorRevision
                return menu.mapToItem(null, 0, 0)
            }

            transientParent: menu.Window.window
            flags: Qt.ToolTip | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint
                   | Qt.WindowDoesNotAcceptFocus | Qt.X11BypassWindowManagerHint
            color: "transparent"
            x: (menu.Window.window ? menu.Window.window.x : 0) + origin.x + menu.placement.x
            y: (menu.Window.window ? menu.Window.window.y : 0) + origin.y + menu.placement.y
            width: IslandAssistantTheme.menuWidth
            height: Math.max(1, windowCard.item ? (windowCard.item as Item).implicitHeight : 1)
            visible: true
            opacity: menu.opacity
            Component.onCompleted: raise()

            Loader {
                id: windowCard

                width: parent.width
                sourceComponent: cardView
            }
        }
    }
}
