// The weather page's left card: where the reading is for, its local time when the place keeps
// another, the refresh button, the condition's symbol with the temperature, the condition, the
// high and low, the details grid and the attribution link with the reading's age. The reading
// dims while the store reports a problem; the refresh arrow and the link brighten over the
// button's hover fade.
// The content items it gives its buttons carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    property IslandWeatherPageModel weather: null
    readonly property var look: weather ? weather.now : ({})

    Column {
        anchors.fill: parent
        anchors.leftMargin: IslandWeatherLook.gap14
        anchors.rightMargin: IslandWeatherLook.gap14
        anchors.topMargin: IslandWeatherLook.gap11
        anchors.bottomMargin: IslandWeatherLook.gap12

        Row {
            id: top

            width: parent.width
            height: 20
            spacing: IslandWeatherLook.gap5

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                visible: card.look.showsLocationSymbol === true
                symbol: "location.fill"
                size: 9
                weight: Font.Bold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
            }
            Text {
                id: place

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, top.width - refresh.width - 10
                                - (card.look.showsLocationSymbol ? 14 : 0))
                text: card.look.placeName || ""
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: IslandWeatherLook.valueFont
                font.weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
            }
            Text {
                id: localTime

                anchors.verticalCenter: parent.verticalCenter
                visible: text !== ""
                width: Math.max(0, Math.min(implicitWidth, top.width - place.width - refresh.width - 24))
                text: card.look.localTime || ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: IslandWeatherLook.captionFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                HoverHandler { id: localHover }
                HoverToolTip {
                    control: localTime
                    hovering: localHover.hovered
                    text: card.look.localTimeHelp || ""
                    delay: 0
                }
            }
        }
        Item {
            width: parent.width
            height: parent.height - top.height - attribution.height

            // The reading, 6 below the top row; its two lines set as tight as the design draws
            // them, so that the reading and the details, 5 apart, fit the card between the top
            // row and the attribution.
            Column {
                anchors.fill: parent
                topPadding: IslandWeatherLook.gap6
                opacity: card.look.readingOpacity || 1

                Row {
                    spacing: IslandWeatherLook.gap8

                    SymbolIcon {
                        width: 42
                        height: 44
                        symbol: card.look.symbol || ""
                        size: 32
                        color: ThemeColours.islandText
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.look.temperature || ""
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        font.pixelSize: IslandWeatherLook.temperatureFont
                        // The reading is as tall as the symbol beside it, with no padding above:
                        // the desktop's fonts stand taller than the card was drawn for, and the
                        // condition and the high and low would run under the details.
                        height: 44
                        verticalAlignment: Text.AlignVCenter
                        color: ThemeColours.islandText
                    }
                }
                Text {
                    width: parent.width
                    topPadding: IslandWeatherLook.gap2
                    text: card.look.condition || ""
                    textFormat: Text.PlainText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    height: topPadding + IslandWeatherLook.conditionLine
                    verticalAlignment: Text.AlignVCenter
                    font.pixelSize: IslandWeatherLook.emphasisFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
                Text {
                    visible: text !== ""
                    topPadding: IslandWeatherLook.gap1
                    height: topPadding + IslandWeatherLook.highLowLine
                    verticalAlignment: Text.AlignVCenter
                    text: card.look.highLow || ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWeatherLook.captionFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }
            }
            IslandWeatherDetailsGrid {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                opacity: card.look.readingOpacity || 1
                tiles: card.weather ? card.weather.tiles : []
            }
        }
        Row {
            id: attribution

            topPadding: IslandWeatherLook.gap9
            spacing: IslandWeatherLook.gap5

            IslandButton {
                id: attributionLink

                kind: IslandButtonStyle.Text
                enabled: card.look.attributionOpens === true
                Accessible.name: qsTr("Weather Data Attribution")
                onClicked: card.weather.openAttribution()
                contentItem: Text {
                    text: card.look.attribution || ""
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWeatherLook.smallFont
                    font.weight: Font.Medium
                    color: attributionTint.color

                    IslandHoverColor {
                        id: attributionTint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                        hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                    }
                }

                HoverToolTip {
                    control: attributionLink
                    hovering: attributionLink.hovered
                    text: qsTr("Weather Data Attribution")
                }
            }
            Text {
                text: "\u00b7"
                font.pixelSize: IslandWeatherLook.smallFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.25)
            }
            Text {
                text: card.look.updated || ""
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandWeatherLook.smallFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.3)
            }
        }
    }
    IslandButton {
        id: refresh

        x: card.width - 14 - width
        y: 11 + (20 - height) / 2
        kind: IslandButtonStyle.Tool
        enabled: card.look.refreshing !== true
        Accessible.name: qsTr("Refresh")
        HoverToolTip {
            control: refresh
            hovering: refresh.hovered
            text: card.look.updated || ""
            delay: 0
        }
        onClicked: card.weather.reload()
        contentItem: Item {
            implicitWidth: 22
            implicitHeight: 22

            ProgressSpinner {
                anchors.centerIn: parent
                width: 12
                height: 12
                visible: card.look.refreshing === true
                running: visible
                color: ThemeColours.islandText
            }
            IslandSymbol {
                anchors.centerIn: parent
                visible: card.look.refreshing !== true
                symbol: "arrow.clockwise"
                size: 10
                weight: Font.Bold
                color: refreshTint.color

                IslandHoverColor {
                    id: refreshTint

                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.95)
                }
            }
        }
    }
}
