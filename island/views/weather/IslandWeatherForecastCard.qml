// The weather page's right card: the headline line, the hourly strip (or "Getting the weather…"
// while there is no timeline), a hairline and the row of the coming days. Everything below the
// headline dims while the store reports a problem.
// Qt 6.4's qmllint sees neither the delegates' required properties nor the ids used inside them.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    property IslandWeatherPageModel weather: null

    Column {
        anchors.fill: parent
        anchors.margins: IslandWeatherLook.gap12

        IslandWeatherHeadline {
            width: parent.width
            height: 20
            weather: card.weather
        }
        Column {
            width: parent.width
            topPadding: IslandWeatherLook.gap8
            opacity: card.weather ? card.weather.forecastOpacity : 1

            IslandWeatherHourlyStrip {
                width: parent.width
                height: 70
                visible: card.weather !== null && card.weather.hours.length > 0
                weather: card.weather
            }
            Row {
                width: parent.width
                height: 70
                spacing: IslandWeatherLook.gap8
                visible: card.weather === null || card.weather.hours.length === 0

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: (parent.width - width) / 2
                    text: qsTr("Getting the weather\u2026")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWeatherLook.valueFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }
            }
            Item {
                width: parent.width
                height: 2 * IslandWeatherLook.dayRuleGap + 1

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    height: 1
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)
                }
            }
            Row {
                width: parent.width
                height: IslandWeatherLook.dayRow

                Repeater {
                    model: card.weather ? card.weather.days : []

                    IslandWeatherColumn {
                        required property var modelData

                        width: parent.width / Math.max(1, card.weather.days.length)
                        height: parent.height
                        column: modelData
                        isDay: true
                    }
                }
            }
        }
    }
}
