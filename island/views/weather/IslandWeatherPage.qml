// The island's Weather page: the reading now beside the forecast while the reading is under six
// hours old, else one card with the empty state. While the page shows it holds its view model,
// which refreshes the weather at once and every 300 seconds and moves the page's minute; every
// decision and text comes from the model.
import QtQuick
import Korvane.Island

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its weather model.
    property var viewModel
    readonly property IslandWeatherPageModel weather: viewModel ? viewModel.weather : null
    property IslandWeatherPageModel held: null

    implicitWidth: 784
    implicitHeight: 208
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Weather")

    onWeatherChanged: {
        if (held)
            held.release()
        held = weather
        if (held)
            held.hold()
    }
    Component.onCompleted: {
        if (!held && weather) {
            held = weather
            held.hold()
        }
    }
    Component.onDestruction: if (held) held.release()

    Row {
        anchors.fill: parent
        spacing: IslandWeatherLook.gap10
        visible: page.weather !== null && page.weather.showsCards

        IslandCard {
            width: 214
            height: parent.height

            IslandWeatherNowCard {
                anchors.fill: parent
                weather: page.weather
            }
        }
        IslandCard {
            width: parent.width - 214 - parent.spacing
            height: parent.height

            IslandWeatherForecastCard {
                anchors.fill: parent
                weather: page.weather
            }
        }
    }
    IslandCard {
        anchors.fill: parent
        visible: page.weather !== null && !page.weather.showsCards

        IslandWeatherEmptyState {
            anchors.fill: parent
            weather: page.weather
        }
    }
}
