// The Weather widget's card: the conditions (the condition's symbol and the temperature on top;
// at the bottom the condition, the place and the high and low, and the data's attribution),
// dimmed while the reading is not fresh from the store, or the small widget's own layout of them;
// or the status view: the weather symbol, a spinner while it loads, the title "Weather" and why
// there is none, with the one button that helps. What it shows comes from the widget's model;
// the store is asked to refresh only while the card is on screen. A screen reader reads the
// conditions' texts as they show.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the ids used inside the views.
// The content items it gives its buttons carry ids and so are made at once, not deferred.
// qmllint disable unqualified deferred-property-id
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: card

    // An IslandWeatherWidgetModel.
    required property var face
    readonly property bool compact: face.compact
    readonly property real padding: compact ? IslandHomeTheme.upNextPaddingCompact
                                            : IslandHomeTheme.upNextPadding

    Component.onCompleted: face.setShown(true)
    Component.onDestruction: face.setShown(false)

    Item {
        id: conditions

        anchors.fill: parent
        anchors.margins: card.padding
        visible: card.face.cardView === "conditions"
        opacity: card.face.cardOpacity

        SymbolIcon {
            anchors.left: parent.left
            anchors.top: parent.top
            symbol: card.face.conditionSymbol
            size: IslandHomeTheme.weatherSymbol
            color: ThemeColours.islandText
        }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            text: card.face.temperature
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandHomeTheme.weatherTemperature
            font.weight: Font.DemiBold
            color: IslandHomeTheme.weatherTemperatureColor
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: ThemeMetrics.spacingXxs

            Text {
                width: parent.width
                text: card.face.condition
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandHomeTheme.weatherCondition
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: card.face.detail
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
                height: attribution.height + ThemeMetrics.spacingXxs

                IslandWeatherAttribution {
                    id: attribution

                    y: ThemeMetrics.spacingXxs
                    face: card.face
                }
            }
        }
    }

    IslandWeatherCompactConditions {
        anchors.fill: parent
        visible: card.face.cardView === "compact"
        face: card.face
    }

    Item {
        anchors.fill: parent
        anchors.margins: card.padding
        visible: card.face.cardView === "status"

        SymbolIcon {
            anchors.left: parent.left
            anchors.top: parent.top
            symbol: "cloud.sun.fill"
            size: card.compact ? IslandHomeTheme.weatherSymbolCompact : IslandHomeTheme.weatherSymbol
            color: ThemeColours.islandText
            opacity: card.face.iconDimmed ? IslandHomeTheme.weatherDimmedIcon : 1
        }
        ProgressSpinner {
            anchors.right: parent.right
            anchors.top: parent.top
            width: IslandHomeTheme.upNextJoinHeight
            height: IslandHomeTheme.upNextJoinHeight
            visible: card.face.spinner
            running: visible
            color: ThemeColours.islandText
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: ThemeMetrics.spacingXxs

            Text {
                text: qsTr("Weather")
                textFormat: Text.PlainText
                font.pixelSize: IslandHomeTheme.weatherTitle
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: card.face.message
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: IslandHomeTheme.weatherMessage
                font.weight: Font.Medium
                color: IslandHomeTheme.weatherMessageColor
                wrapMode: Text.Wrap
                maximumLineCount: card.compact ? 3 : 2
                elide: Text.ElideRight
            }
            IslandButton {
                visible: card.face.actionTitle !== ""
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandHomeTheme.upNextConnectHeight / 2
                Accessible.name: card.face.actionTitle
                onClicked: card.face.runAction()

                contentItem: Rectangle {
                    implicitWidth: actionLabel.implicitWidth
                                   + 2 * (card.compact ? ThemeMetrics.spacingM : ThemeMetrics.spacingL)
                    implicitHeight: IslandHomeTheme.upNextConnectHeight
                    radius: height / 2
                    color: IslandHomeTheme.upNextConnectFill

                    Text {
                        id: actionLabel

                        anchors.centerIn: parent
                        text: card.face.actionTitle
                        textFormat: Text.PlainText
                        font.pixelSize: IslandHomeTheme.upNextButtonText
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                    }
                }
            }
        }
    }
}
