// The band's Weather button: the cloud-and-sun symbol, white on a faint circle while the Weather
// page shows, with a dot at its top trailing corner in the colour of the most severe current
// alert; its tooltip and spoken value give the temperature and condition (and the alert). A click
// shows the Weather page.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // A band item of the view model: id, tab, tool, symbol, title, selected.
    required property var item
    required property real size
    required property IslandWeatherButtonModel viewModel

    kind: IslandButtonStyle.Tab
    Accessible.name: qsTr("Weather")
    Accessible.description: viewModel.accessibleValue
    Accessible.selected: item.selected
    HoverToolTip {
        control: button
        hovering: button.hovered
        text: button.viewModel.help
        delay: 500
        clearOf: button.tipClearOf
    }
    onHoveredChanged: if (hovered) viewModel.refresh()

    contentItem: Item {
        implicitWidth: button.size
        implicitHeight: button.size

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: ThemeColours.withAlpha(ThemeColours.islandText, button.item.selected ? 0.2 : 0)
        }
        IslandSymbol {
            anchors.centerIn: parent
            symbol: "cloud.sun.fill"
            size: Math.round(button.size * ThemeMetrics.islandBandSymbolScale)
            weight: Font.DemiBold
            color: button.item.selected ? ThemeColours.islandText : tint.color

            IslandHoverColor {
                id: tint

                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            }
        }
        Rectangle {
            x: parent.width - width - 4
            y: 4
            width: 7
            height: 7
            radius: IslandWeatherLook.dotRadius
            visible: button.viewModel.dotShown
            color: button.viewModel.dotColor
            border.color: IslandWeatherLook.dotRing
            border.width: 1.2
        }
    }
}
