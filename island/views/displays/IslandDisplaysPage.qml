// The island's Displays page: one card per display in the display service's order (name, kind,
// brightness slider, turning it off and on, the keep-off question) and beside them the side column
// that acts on every display. Up to three cards share the room; more scroll sideways, each as wide
// as a third. While the page shows, it reads the displays again once a second.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: displaysPage

    // The island content's view model (or a preview's), which hands the page its displays.
    property var viewModel
    readonly property IslandDisplaysPageModel displays: viewModel ? viewModel.displays : null
    readonly property int count: displays ? displays.count : 0
    readonly property real cardWidth: IslandDisplaysLook.cardWidth(content.width, displaysPage.count)

    implicitWidth: 784
    implicitHeight: IslandDisplaysLook.pageHeight + 2 * ThemeMetrics.spacingXxxl
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Displays")

    Timer {
        interval: 1000
        repeat: true
        running: displaysPage.visible && displaysPage.displays !== null
        onTriggered: displaysPage.displays.refresh()
        onRunningChanged: if (running) displaysPage.displays.startWatching()
        Component.onCompleted: if (running) displaysPage.displays.startWatching()
    }

    Item {
        id: content

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: ThemeMetrics.spacingXl
        anchors.rightMargin: ThemeMetrics.spacingXl
        height: IslandDisplaysLook.pageHeight

        Flickable {
            id: cardsArea

            width: Math.max(content.width - IslandDisplaysLook.sideColumnWidth
                            - IslandDisplaysLook.spacing, 0)
            height: parent.height
            clip: displaysPage.count > 3
            interactive: displaysPage.count > 3
            flickableDirection: Flickable.HorizontalFlick
            contentWidth: cards.width
            contentHeight: height

            Row {
                id: cards

                height: cardsArea.height
                spacing: IslandDisplaysLook.spacing

                Repeater {
                    model: displaysPage.displays ? displaysPage.displays.rows : []

                    IslandDisplayCard {
                        required property var modelData
                        required property int index

                        width: displaysPage.cardWidth
                        height: cards.height
                        display: modelData
                        row: index
                        wide: IslandDisplaysLook.isWide(displaysPage.cardWidth)
                        page: displaysPage.displays
                    }
                }
            }
        }

        // No display listed: the cards' room says so.
        Column {
            visible: displaysPage.displays !== null && displaysPage.displays.emptyTitle !== ""
            width: cardsArea.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: IslandBatteryLook.emptyGap
            Accessible.role: Accessible.StaticText
            Accessible.name: visible ? displaysPage.displays.emptyTitle : ""
            Accessible.description: visible ? displaysPage.displays.emptyMessage : ""

            SymbolIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                symbol: "display"
                size: IslandBatteryLook.emptySymbolFont
                weight: Font.Medium
                color: IslandBatteryLook.emptySymbol
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: displaysPage.displays ? displaysPage.displays.emptyTitle : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.emptyTitleFont
                font.weight: Font.DemiBold
                color: IslandBatteryLook.emptyTitle
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: displaysPage.displays ? displaysPage.displays.emptyMessage : ""
                textFormat: Text.PlainText
                font.pixelSize: IslandBatteryLook.emptyTextFont
                color: IslandBatteryLook.emptyText
            }
        }

        IslandDisplaysSideColumn {
            anchors.right: parent.right
            width: IslandDisplaysLook.sideColumnWidth
            height: parent.height
            page: displaysPage.displays
        }
    }
}
