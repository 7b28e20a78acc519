// The forecast card's first line, as the model chose it: the problem with its button, the most
// severe current alert as a chip that opens its details, the coming hour's precipitation with its
// minute chart, the precipitation likely later, or the title "Hourly Forecast".
// The content items it gives its buttons carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: headline

    property IslandWeatherPageModel weather: null
    readonly property var look: weather ? weather.headline : ({})
    readonly property string kind: look.kind || "title"

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: IslandWeatherLook.gap8
        visible: headline.kind === "problem"

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "exclamationmark.triangle.fill"
            size: 10.5
            weight: Font.Bold
            color: IslandWeatherLook.warningAmber
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - problemButton.width - 30)
            text: headline.look.message || ""
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: IslandWeatherLook.valueFont
            font.weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
        }
        IslandWeatherPillButton {
            id: problemButton

            anchors.verticalCenter: parent.verticalCenter
            visible: title !== ""
            title: headline.look.buttonTitle || ""
            onClicked: headline.weather.act(headline.look.buttonAction)
        }
    }
    IslandButton {
        id: chip

        anchors.verticalCenter: parent.verticalCenter
        visible: headline.kind === "alert"
        kind: IslandButtonStyle.Capsule
        Accessible.name: headline.look.help || ""
        HoverToolTip {
            control: chip
            hovering: chip.hovered
            text: headline.look.help || ""
            delay: 0
        }
        onClicked: headline.weather.openAlert()
        contentItem: Rectangle {
            id: chipFace

            readonly property color tint: headline.look.tint || "transparent"

            implicitWidth: Math.min(chipRow.implicitWidth + 16, headline.width)
            implicitHeight: 20
            radius: IslandWeatherLook.chipRadius
            color: ThemeColours.withAlpha(chipFace.tint, 0.2)
            clip: true

            // The summary keeps its room first: the source, then the count, give way before it,
            // and what does not fit of it ends in an ellipsis.
            Row {
                id: chipRow

                // The room the texts share: the chip's width less its padding, the warning
                // symbol, the chevron and the gaps beside them.
                readonly property real room: Math.max(0, headline.width - 16 - warning.width
                                                         - chevron.width - 2 * spacing)
                readonly property real afterSummary: room - summary.width
                readonly property real afterSource: afterSummary
                                                    - (source.visible ? source.width + spacing : 0)

                anchors.verticalCenter: parent.verticalCenter
                x: 8
                spacing: IslandWeatherLook.gap6

                SymbolIcon {
                    id: warning

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "exclamationmark.triangle.fill"
                    size: 10.5
                    weight: Font.Bold
                    color: chipFace.tint
                }
                Text {
                    id: summary

                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, chipRow.room)
                    text: headline.look.summary || ""
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: IslandWeatherLook.valueFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
                Text {
                    id: source

                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, Math.max(0, chipRow.afterSummary - chipRow.spacing))
                    visible: text !== "" && width > 0
                    text: headline.look.source || ""
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font.pixelSize: IslandWeatherLook.captionFont
                    font.weight: Font.Medium
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                }
                Text {
                    id: count

                    anchors.verticalCenter: parent.verticalCenter
                    visible: (headline.look.others || 0) > 0
                             && chipRow.afterSource - chipRow.spacing >= implicitWidth
                    text: "+" + (headline.look.others || 0)
                    textFormat: Text.PlainText
                    font.pixelSize: IslandWeatherLook.smallFont
                    font.bold: true
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                }
                SymbolIcon {
                    id: chevron

                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "chevron.right"
                    size: 8
                    weight: Font.Bold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }
            }
        }
    }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: IslandWeatherLook.gap6
        visible: headline.kind === "nextHour" || headline.kind === "likely"
        Accessible.role: Accessible.StaticText
        Accessible.name: headline.look.text || ""

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: headline.look.symbol || ""
            size: 11
            weight: Font.DemiBold
            color: IslandWeatherLook.precipitationBlue
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, parent.width - 130)
            text: headline.look.text || ""
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: IslandWeatherLook.valueFont
            font.weight: Font.DemiBold
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
        }
    }
    IslandWeatherNextHourChart {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 96
        height: 14
        visible: headline.kind === "nextHour"
        bars: headline.weather ? headline.weather.chartBars : []
        Accessible.ignored: true
    }
    IslandPanelTitle {
        anchors.verticalCenter: parent.verticalCenter
        visible: headline.kind === "title"
        text: headline.look.text || ""
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
