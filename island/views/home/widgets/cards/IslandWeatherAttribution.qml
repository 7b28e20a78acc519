// The weather data's attribution under a Home reading: the service's name, faint until the pointer
// is over it, whose link opens the service's terms (through the widget's desktop action).
// The content item it gives its button carries an id and so is made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: link

    // An IslandWeatherWidgetModel.
    required property var face

    kind: IslandButtonStyle.Text
    enabled: face.attributionOpens
    Accessible.name: qsTr("Weather Data Attribution")
    onClicked: face.openAttribution()

    HoverToolTip {
        control: link
        hovering: link.hovered
        text: qsTr("Weather Data Attribution")
    }

    contentItem: Text {
        text: link.face.attribution
        textFormat: Text.PlainText
        font.pixelSize: IslandHomeTheme.weatherAttribution
        font.weight: Font.Medium
        color: tint.color

        IslandHoverColor {
            id: tint

            resting: IslandHomeTheme.weatherAttributionResting
            hovered: IslandHomeTheme.weatherAttributionHovered
        }
    }
}
