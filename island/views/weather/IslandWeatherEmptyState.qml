// The weather page without a recent reading: the weather symbol, the title, why there is no
// weather (with a spinner while a reading is on its way) and the buttons that can change that.
// Qt 6.4's qmllint sees neither the delegates' required properties nor the ids used inside them.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: empty

    property IslandWeatherPageModel weather: null
    readonly property var look: weather ? weather.empty : ({})

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, 420)
        spacing: IslandWeatherLook.gap10

        SymbolIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: empty.look.symbol || ""
            size: 36
            color: ThemeColours.islandText
            opacity: empty.look.symbolOpacity || 1
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Weather")
            textFormat: Text.PlainText
            font.pixelSize: IslandWeatherLook.titleFont
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: IslandWeatherLook.gap8

            ProgressSpinner {
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                visible: empty.look.spinner === true
                running: visible
                color: ThemeColours.islandText
            }
            Text {
                width: Math.min(implicitWidth, empty.width - 24, 420)
                text: empty.look.message || ""
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: IslandWeatherLook.valueFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: IslandWeatherLook.gap8
            topPadding: IslandWeatherLook.gap2

            Repeater {
                model: empty.look.buttons || []

                IslandWeatherPillButton {
                    required property var modelData

                    title: modelData.title
                    pillHeight: 26
                    fontSize: 12
                    sidePadding: IslandWeatherLook.gap12
                    onClicked: empty.weather.act(modelData.action)
                }
            }
        }
    }
}
