// A setting button under the quick-control tiles: the chooser's symbol and its title, the value in
// use (cut in the middle) and a chevron; a click opens the chooser.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandButton {
    id: button

    // An IslandQuickSettingRow.
    required property var row

    kind: IslandButtonStyle.Rounded
    cornerRadius: IslandQuickControlsTheme.buttonRadius
    implicitHeight: IslandQuickControlsTheme.rowHeight
    HoverToolTip {
        control: button
        hovering: button.hovered && button.row.help !== ""
        text: button.row.help
        delay: 0
    }
    Accessible.name: row.title
    Accessible.description: row.value

    contentItem: Rectangle {
        radius: IslandQuickControlsTheme.buttonRadius
        color: IslandQuickControlsTheme.buttonFill

        Item {
            anchors.fill: parent
            anchors.leftMargin: IslandQuickControlsTheme.buttonPadding
            anchors.rightMargin: IslandQuickControlsTheme.buttonPadding

            SymbolIcon {
                id: symbol

                anchors.verticalCenter: parent.verticalCenter
                width: IslandQuickControlsTheme.buttonSymbolWidth
                symbol: button.row.symbol
                size: IslandQuickControlsTheme.buttonSymbol
                weight: Font.DemiBold
                color: IslandQuickControlsTheme.buttonSymbolColour
                Accessible.ignored: true
            }
            Text {
                id: title

                anchors.left: symbol.right
                anchors.leftMargin: IslandQuickControlsTheme.buttonSymbolGap
                anchors.verticalCenter: parent.verticalCenter
                text: button.row.title
                textFormat: Text.PlainText
                font.pixelSize: IslandQuickControlsTheme.buttonTitleFont
                font.weight: Font.Medium
                maximumLineCount: 1
                color: IslandQuickControlsTheme.buttonTitle
            }
            Text {
                anchors.left: title.right
                anchors.leftMargin: IslandQuickControlsTheme.buttonMinimumGap
                anchors.right: chevron.left
                anchors.rightMargin: IslandQuickControlsTheme.buttonSymbolGap
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignRight
                text: button.row.value
                textFormat: Text.PlainText
                font.pixelSize: IslandQuickControlsTheme.buttonTitleFont
                font.weight: Font.DemiBold
                maximumLineCount: 1
                elide: Text.ElideMiddle
                color: ThemeColours.islandText
            }
            SymbolIcon {
                id: chevron

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                symbol: "chevron.right"
                size: IslandQuickControlsTheme.buttonChevron
                weight: Font.Bold
                color: IslandQuickControlsTheme.buttonChevronColour
                Accessible.ignored: true
            }
        }
    }
}
