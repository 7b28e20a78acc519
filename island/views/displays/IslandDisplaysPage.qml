// The island's Displays page: one row per display, its symbol, name and size, and where its
// brightness can be set a bar that sets it, with the level as a percentage. The rows are the
// display service's, read through the page's view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its displays.
    property var viewModel
    readonly property IslandDisplaysPageModel displays: viewModel ? viewModel.displays : null

    implicitWidth: 784
    implicitHeight: 196
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Displays")

    Text {
        anchors.centerIn: parent
        visible: page.displays !== null && page.displays.empty
        text: qsTr("No displays")
        textFormat: Text.PlainText
        color: Theme.islandTextSecondary
        font.pixelSize: Theme.fontCallout
    }

    Column {
        anchors.fill: parent
        anchors.margins: Theme.spacingXl
        spacing: Theme.spacingS

        Repeater {
            model: page.displays ? page.displays.rows : []

            Row {
                id: row

                required property var modelData
                required property int index

                height: Theme.islandDisplaysRow
                spacing: Theme.spacingL

                IslandSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: row.modelData.symbol
                    size: Theme.islandDisplaysSymbol
                    color: Theme.islandText
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.islandDisplaysNameWidth

                    Text {
                        width: parent.width
                        text: row.modelData.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.islandText
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                    }
                    Text {
                        width: parent.width
                        text: row.modelData.detail
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.islandTextSecondary
                        font.pixelSize: Theme.fontCaption
                    }
                }

                Slider {
                    anchors.verticalCenter: parent.verticalCenter
                    width: page.width - 2 * Theme.spacingXl - Theme.islandDisplaysSymbol -
                           Theme.islandDisplaysNameWidth - Theme.islandMixerPercentWidth -
                           3 * row.spacing
                    visible: row.modelData.adjustable
                    from: 0
                    to: 1
                    value: row.modelData.level
                    palette.highlight: Theme.islandAccent
                    Accessible.name: row.modelData.sliderName
                    onMoved: page.displays.setLevel(row.index, value)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Theme.islandMixerPercentWidth
                    visible: row.modelData.adjustable
                    horizontalAlignment: Text.AlignRight
                    text: row.modelData.percent
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.islandMixerPercentFont
                    font.weight: Font.Medium
                    color: Theme.islandTextSecondary
                }
            }
        }
    }
}
