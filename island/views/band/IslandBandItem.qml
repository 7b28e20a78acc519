// One item of the band, by the view the view model names for it: a page tab (the band's chrome
// button of that tab), the assistant's button (IslandAssistantButton, where the band has the
// assistant's surfaces) or a status button (reminders, weather, downloads, battery,
// notifications; the battery's is IslandBatteryButton), drawn by IslandBandButton until its own
// view is built.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island

Loader {
    id: slot

    // An IslandBandItemRow of the view model: id, tab, tool, symbol, title, selected, view.
    required property var item
    required property real size
    // The band's height, handed to the buttons that reach for it.
    required property real reach
    // The IslandBandViewModel.
    required property var band
    // The area the button's tooltip stands clear of; none: the tip stands over it.
    property Item tipClearOf: null

    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
    // The battery's button takes no room, not even a gap, while no battery is known.
    visible: item.view !== IslandBandViewModel.BatteryView || band.batteryButton.present
    sourceComponent: item.view === IslandBandViewModel.RemindersView && band.countsReminders
                     ? remindersButton
                     : item.view === IslandBandViewModel.TabView
                       || item.view === IslandBandViewModel.NotificationsView
                          && band.countsNotifications ? tabButton
                     : item.view === IslandBandViewModel.AssistantView && band.assistant
                       ? assistantButton
                     : item.view === IslandBandViewModel.DownloadsView && band.downloadActivity
                       ? downloadsButton
                     : item.view === IslandBandViewModel.BatteryView ? batteryButton
                     : item.view === IslandBandViewModel.WeatherView && band.weatherButton
                       ? weatherButton
                       : statusButton

    Component {
        id: tabButton

        IslandChromeButton {
            viewModel: slot.band.tabButton(slot.item.tab)
            size: slot.size
            tipClearOf: slot.tipClearOf
        }
    }

    // The Reminders tab, which also tells the alert card over the open island where it is.
    Component {
        id: remindersButton

        IslandChromeButton {
            id: reminders

            readonly property var alert: slot.band.remindersAlert

            viewModel: slot.band.tabButton(slot.item.tab)
            size: slot.size
            tipClearOf: slot.tipClearOf

            Component.onCompleted: publish()

            Connections {
                target: reminders.alert
                ignoreUnknownSignals: true

                function onAnchorRequested() {
                    reminders.publish()
                }
            }

            function publish() {
                if (!reminders.alert)
                    return
                const bounds = reminders.mapToItem(null, 0, 0, reminders.width, reminders.height)
                reminders.alert.setAnchor(bounds.x, bounds.y, bounds.width, bounds.height)
            }
        }
    }

    Component {
        id: weatherButton

        IslandWeatherTabButton {
            item: slot.item
            size: slot.size
            tipClearOf: slot.tipClearOf
            viewModel: slot.band.weatherButton
            onClicked: slot.band.show(slot.item.tab)
        }
    }

    Component {
        id: assistantButton

        IslandAssistantButton {
            assistant: slot.band.assistant
            size: slot.size
            tipClearOf: slot.tipClearOf
        }
    }

    Component {
        id: downloadsButton

        IslandDownloadsTabButton {
            item: slot.item
            size: slot.size
            tipClearOf: slot.tipClearOf
            activity: slot.band.downloadActivity
            onClicked: slot.band.show(slot.item.tab)
        }
    }

    Component {
        id: batteryButton

        IslandBatteryButton {
            viewModel: slot.band.batteryButton
            reach: slot.reach
            capsuleHeight: slot.size
            sidePadding: slot.band.batteryPadding
            tipClearOf: slot.tipClearOf
        }
    }

    Component {
        id: statusButton

        IslandBandButton {
            item: slot.item
            size: slot.size
            tipClearOf: slot.tipClearOf
            onClicked: slot.item.tool !== "" ? slot.band.actions.press(slot.item.tool)
                                             : slot.band.show(slot.item.tab)
        }
    }
}
