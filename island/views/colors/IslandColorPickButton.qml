// The white "Pick Color" capsule of the Colours page: the eyedropper and the title in black.
// `fills` stretches it over the width it is given. `clicked` is its action.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    property bool fills: false

    kind: IslandButtonStyle.Capsule
    Accessible.name: qsTr("Pick Color")

    contentItem: Rectangle {
        implicitWidth: face.implicitWidth + 2 * IslandColorsTheme.pickPadding
        implicitHeight: IslandColorsTheme.pickHeight
        radius: height / 2
        color: ThemeColours.islandText

        Row {
            id: face

            anchors.centerIn: parent
            spacing: ThemeMetrics.spacingS

            IslandSymbol {
                anchors.verticalCenter: parent.verticalCenter
                symbol: "eyedropper"
                size: ThemeType.fontSubheadline
                weight: Font.Bold
                color: ThemeColours.islandFill
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Pick Color")
                textFormat: Text.PlainText
                font.pixelSize: IslandColorsTheme.pickFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandFill
                maximumLineCount: 1
            }
        }
    }

    HoverToolTip {
        control: button
        hovering: button.hovered
        text: qsTr("Pick a color from anywhere on the screen")
    }
}
