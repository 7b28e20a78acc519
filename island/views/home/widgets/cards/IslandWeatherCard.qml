// The Weather widget's card: the conditions (the condition's symbol and the temperature on top;
// at the bottom the condition, the place and the high and low), dimmed while the reading is not
// fresh from the store; or the status view: the weather symbol, a spinner while it loads, the
// title "Weather" and why there is none, with the one button that helps. What it shows comes from
// the widget's model; the store is asked to refresh only while the card is on screen. A screen
// reader reads the conditions' texts as they show.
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
    readonly property real padding: compact ? Theme.islandUpNextPaddingCompact
                                            : Theme.islandUpNextPadding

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
            size: Theme.islandWeatherSymbol
            color: Theme.islandText
        }
        Text {
            anchors.right: parent.right
            anchors.top: parent.top
            text: card.face.temperature
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: Theme.islandWeatherTemperature
            font.weight: Font.DemiBold
            color: Theme.islandWeatherTemperatureColor
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spacingXxs

            Text {
                width: parent.width
                text: card.face.condition
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Theme.islandWeatherCondition
                font.weight: Font.DemiBold
                color: Theme.islandText
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: card.face.detail
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Theme.islandWeatherDetail
                font.weight: Font.Medium
                color: Theme.islandWeatherDetailColor
                maximumLineCount: 1
                elide: Text.ElideRight
            }
        }
    }

    Item {
        anchors.fill: parent
        anchors.margins: card.padding
        visible: card.face.cardView === "status"

        SymbolIcon {
            anchors.left: parent.left
            anchors.top: parent.top
            symbol: "cloud.sun.fill"
            size: card.compact ? Theme.islandWeatherSymbolCompact : Theme.islandWeatherSymbol
            color: Theme.islandText
            opacity: card.face.iconDimmed ? Theme.islandWeatherDimmedIcon : 1
        }
        ProgressSpinner {
            anchors.right: parent.right
            anchors.top: parent.top
            width: Theme.islandUpNextJoinHeight
            height: Theme.islandUpNextJoinHeight
            visible: card.face.spinner
            running: visible
            color: Theme.islandText
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            spacing: Theme.spacingXxs

            Text {
                text: qsTr("Weather")
                textFormat: Text.PlainText
                font.pixelSize: Theme.islandWeatherTitle
                font.weight: Font.DemiBold
                color: Theme.islandText
            }
            Text {
                width: parent.width
                visible: text !== ""
                text: card.face.message
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                font.pixelSize: Theme.islandWeatherMessage
                font.weight: Font.Medium
                color: Theme.islandWeatherMessageColor
                wrapMode: Text.Wrap
                maximumLineCount: card.compact ? 3 : 2
                elide: Text.ElideRight
            }
            IslandButton {
                visible: card.face.actionTitle !== ""
                kind: IslandButtonStyle.Rounded
                cornerRadius: Theme.islandUpNextConnectHeight / 2
                Accessible.name: card.face.actionTitle
                onClicked: card.face.runAction()

                contentItem: Rectangle {
                    implicitWidth: actionLabel.implicitWidth
                                   + 2 * (card.compact ? Theme.spacingM : Theme.spacingL)
                    implicitHeight: Theme.islandUpNextConnectHeight
                    radius: height / 2
                    color: Theme.islandUpNextConnectFill

                    Text {
                        id: actionLabel

                        anchors.centerIn: parent
                        text: card.face.actionTitle
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.islandUpNextButtonText
                        font.weight: Font.DemiBold
                        color: Theme.islandText
                    }
                }
            }
        }
    }
}
