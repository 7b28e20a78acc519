// The island's Colours page: an invitation to pick a colour while none is kept, else the colour
// in hand, the "Copy As" list of every format and the recent colours side by side.
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandColorsPageModel colors: viewModel ? viewModel.colors : null

    implicitWidth: Theme.islandColorsInHandWidth + Theme.islandColorsListWidth
                   + 2 * Theme.islandColorsColumnGap + 6 * Theme.islandColorsTile
                   + 5 * Theme.islandColorsTileGap
    implicitHeight: Theme.islandColorsPageHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Colors")

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, Theme.islandColorsEmptyTextWidth + 2 * Theme.spacingXxxl)
        spacing: Theme.spacingS
        visible: page.colors !== null && !page.colors.hasColors

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "eyedropper.halffull"
            size: Theme.islandColorsEmptySymbol
            weight: Font.Medium
            color: Theme.withAlpha(Theme.islandText, 0.35)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No Colors Yet")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: Theme.fontTitle3
            font.weight: Font.DemiBold
            color: Theme.islandText
        }
        Text {
            width: parent.width - 2 * Theme.spacingXxxl
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: Theme.fontCallout
            color: Theme.withAlpha(Theme.islandText, 0.5)
        }
        Item {
            width: 1
            height: Theme.spacingXxs
        }
        IslandColorPickButton {
            anchors.horizontalCenter: parent.horizontalCenter
            onClicked: page.colors.pick()
        }
    }

    Row {
        anchors.fill: parent
        spacing: Theme.islandColorsColumnGap
        visible: page.colors !== null && page.colors.hasColors

        IslandColorInHand {
            width: Theme.islandColorsInHandWidth
            colors: page.colors
        }
        IslandColorFormatList {
            width: Theme.islandColorsListWidth
            colors: page.colors
        }
        IslandColorHistoryColumn {
            width: parent.width - Theme.islandColorsInHandWidth - Theme.islandColorsListWidth
                   - 2 * Theme.islandColorsColumnGap
            height: parent.height
            colors: page.colors
        }
    }
}
