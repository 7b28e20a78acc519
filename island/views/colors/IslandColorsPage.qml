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

    implicitWidth: IslandColorsTheme.inHandWidth + IslandColorsTheme.listWidth
                   + 2 * IslandColorsTheme.columnGap + 6 * IslandColorsTheme.tile
                   + 5 * IslandColorsTheme.tileGap
    implicitHeight: IslandColorsTheme.pageHeight
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Colors")

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width, IslandColorsTheme.emptyTextWidth + 2 * ThemeMetrics.spacingXxxl)
        spacing: IslandColorsTheme.emptySpacing
        visible: page.colors !== null && !page.colors.hasColors

        IslandSymbol {
            anchors.horizontalCenter: parent.horizontalCenter
            symbol: "eyedropper.halffull"
            size: IslandColorsTheme.emptySymbol
            weight: Font.Medium
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No Colors Yet")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandColorsTheme.emptyTitle
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
        Text {
            width: parent.width - 2 * ThemeMetrics.spacingXxxl
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Pick a color from anywhere on the screen. Every color you pick is kept here, ready to copy in any format.")
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
        }
        // The Pick button, with its extra room above it.
        Item {
            width: parent.width
            height: pick.height + IslandColorsTheme.emptyPickExtraGap

            IslandColorPickButton {
                id: pick

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                onClicked: page.colors.pick()
            }
        }
    }

    Row {
        anchors.fill: parent
        spacing: IslandColorsTheme.columnGap
        visible: page.colors !== null && page.colors.hasColors

        IslandColorInHand {
            width: IslandColorsTheme.inHandWidth
            colors: page.colors
        }
        IslandColorFormatList {
            width: IslandColorsTheme.listWidth
            colors: page.colors
        }
        IslandColorHistoryColumn {
            width: parent.width - IslandColorsTheme.inHandWidth - IslandColorsTheme.listWidth
                   - 2 * IslandColorsTheme.columnGap
            height: parent.height
            colors: page.colors
        }
    }
}
