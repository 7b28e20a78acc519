// The small Weather widget's reading: the condition's symbol and the temperature along the top;
// at the bottom the condition, the place (a blank line where the reading names none) and the
// data's attribution, every text on one line. Dimmed while the reading is not fresh from the
// store. A screen reader reads the texts as they show.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: conditions

    // An IslandWeatherWidgetModel.
    required property var face

    opacity: face.cardOpacity

    Item {
        id: top

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: IslandHomeTheme.upNextPaddingCompact
        height: Math.max(symbol.height, temperature.implicitHeight)

        SymbolIcon {
            id: symbol

            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            symbol: conditions.face.conditionSymbol
            size: IslandHomeTheme.weatherSymbolCompact
            color: ThemeColours.islandText
        }
        Text {
            id: temperature

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - symbol.width
                            - IslandHomeTheme.weatherSmallRowGap)
            text: conditions.face.temperature
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: IslandHomeTheme.weatherSmallTemperature
            font.weight: Font.DemiBold
            color: IslandHomeTheme.weatherTemperatureColor
        }
    }
    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.upNextPaddingCompact
        spacing: ThemeMetrics.spacingHairline

        Text {
            width: parent.width
            text: conditions.face.condition
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandHomeTheme.weatherSmallCondition
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: conditions.face.place
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandHomeTheme.weatherDetail
            font.weight: Font.Medium
            color: IslandHomeTheme.weatherDetailColor
            maximumLineCount: 1
            elide: Text.ElideRight
        }
        Item {
            width: parent.width
            height: attribution.height + ThemeMetrics.spacingHairline

            IslandWeatherAttribution {
                id: attribution

                y: ThemeMetrics.spacingHairline
                face: conditions.face
            }
        }
    }
}
