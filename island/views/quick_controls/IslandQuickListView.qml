// An open chooser of the Quick Controls page: a header with Back, the chooser's symbol, title and
// sub-line, then its entries in a grid filled row by row (scrolling inside a fixed height from
// seven rows on). A chosen entry is tinted with the chooser's colour; a language entry carries a
// pin. The page decides what a pick and a pin write.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Column {
    id: list

    required property IslandQuickControlsPageModel quick

    spacing: IslandQuickControlsTheme.listGap

    Row {
        id: header

        width: list.width
        height: IslandQuickControlsTheme.headerHeight
        spacing: IslandQuickControlsTheme.headerGap

        IslandIconButton {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            isOn: false
            size: IslandQuickControlsTheme.backSymbol
            help: qsTr("Back")
            onClicked: list.quick.closeList()
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: IslandQuickControlsTheme.headerSymbolBox
            height: IslandQuickControlsTheme.headerSymbolBox
            radius: IslandQuickControlsTheme.headerSymbolRadius
            color: list.quick.listTint

            SymbolIcon {
                anchors.centerIn: parent
                symbol: list.quick.listSymbol
                size: IslandQuickControlsTheme.headerSymbol
                weight: Font.DemiBold
                color: ThemeColours.islandText
                Accessible.ignored: true
            }
        }
        Text {
            id: title

            anchors.verticalCenter: parent.verticalCenter
            text: list.quick.listTitle
            textFormat: Text.PlainText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            font.pixelSize: IslandQuickControlsTheme.headerTitleFont
            font.weight: Font.DemiBold
            maximumLineCount: 1
            color: ThemeColours.islandText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, header.width - x)
            text: list.quick.listDetail
            textFormat: Text.PlainText
            font.pixelSize: IslandQuickControlsTheme.headerDetailFont
            maximumLineCount: 1
            elide: Text.ElideRight
            color: IslandQuickControlsTheme.headerDetail
        }
    }

    Flickable {
        id: scroller

        width: list.width
        height: list.quick.listScrolls ? IslandQuickControlsTheme.gridHeight : grid.implicitHeight
        contentWidth: width
        contentHeight: grid.implicitHeight
        interactive: list.quick.listScrolls
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Grid {
            id: grid

            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            width: scroller.width
            columns: list.quick.listColumns
            columnSpacing: IslandQuickControlsTheme.entryGap
            rowSpacing: IslandQuickControlsTheme.entryGap

            Repeater {
                model: list.quick.choices

                Rectangle {
                    id: entry

                    required property var modelData
                    required property int index

                    width: grid.cellWidth
                    height: IslandQuickControlsTheme.entryHeight
                    radius: IslandQuickControlsTheme.entryRadius
                    color: modelData.selected
                           ? ThemeColours.withAlpha(list.quick.listTint, IslandQuickControlsTheme.entryChosen)
                           : IslandQuickControlsTheme.entryRest

                    IslandButton {
                        id: pick

                        x: 0
                        width: entry.width - (pin.visible ? pin.width : 0)
                        height: entry.height
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandQuickControlsTheme.entryRadius
                        HoverToolTip {
                            control: pick
                            hovering: pick.hovered
                            text: entry.modelData.help
                            delay: 0
                        }
                        Accessible.name: entry.modelData.title
                        Accessible.description: entry.modelData.detail
                        Accessible.checkable: true
                        Accessible.checked: entry.modelData.selected
                        onClicked: list.quick.choose(entry.index)

                        contentItem: Item {
                            Column {
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.leftMargin: IslandQuickControlsTheme.entryPadding
                                anchors.rightMargin: pin.visible ? IslandQuickControlsTheme.entryPinGap
                                                                 : IslandQuickControlsTheme.entryPadding

                                // Each line as tall as its font at the entries' line spacing, so
                                // that a name and its native name fit the entry together.
                                Text {
                                    width: parent.width
                                    height: entry.modelData.detail !== ""
                                            ? IslandQuickControlsTheme.entryLineSpacing
                                              * IslandQuickControlsTheme.entryTitleFont
                                            : implicitHeight
                                    verticalAlignment: Text.AlignVCenter
                                    text: entry.modelData.title
                                    textFormat: Text.PlainText
                                    font.pixelSize: IslandQuickControlsTheme.entryTitleFont
                                    font.weight: entry.modelData.selected ? Font.DemiBold : Font.Medium
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.round(IslandQuickControlsTheme.entryTitleFont
                                                                 * IslandQuickControlsTheme.entryTitleShrink)
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    color: entry.modelData.selected ? ThemeColours.islandText
                                                                    : IslandQuickControlsTheme.entryTitle
                                }
                                Text {
                                    width: parent.width
                                    height: IslandQuickControlsTheme.entryLineSpacing
                                            * IslandQuickControlsTheme.entryDetailFont
                                    verticalAlignment: Text.AlignVCenter
                                    visible: entry.modelData.detail !== ""
                                    text: entry.modelData.detail
                                    textFormat: Text.PlainText
                                    // A name in a right-to-left script keeps to the leading edge.
                                    horizontalAlignment: Text.AlignLeft
                                    font.pixelSize: IslandQuickControlsTheme.entryDetailFont
                                    fontSizeMode: Text.HorizontalFit
                                    minimumPixelSize: Math.round(IslandQuickControlsTheme.entryDetailFont
                                                                 * IslandQuickControlsTheme.entryDetailShrink)
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    color: entry.modelData.selected ? IslandQuickControlsTheme.entryDetailChosen
                                                                    : IslandQuickControlsTheme.entryDetail
                                }
                            }
                        }
                    }
                    IslandButton {
                        id: pin

                        anchors.right: parent.right
                        width: IslandQuickControlsTheme.pinWidth
                        height: entry.height
                        visible: entry.modelData.pinnable
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandQuickControlsTheme.entryRadius
                        HoverToolTip {
                            control: pin
                            hovering: pin.hovered
                            text: entry.modelData.pinned ? qsTr("Unpin") : qsTr("Pin")
                            delay: 0
                        }
                        Accessible.name: entry.modelData.pinned ? qsTr("Unpin") : qsTr("Pin")
                        onClicked: list.quick.togglePin(entry.modelData.id)

                        contentItem: Item {
                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: entry.modelData.pinned ? "pin.fill" : "pin"
                                size: IslandQuickControlsTheme.pinSymbol
                                weight: Font.DemiBold
                                color: entry.modelData.pinned ? IslandQuickControlsTheme.pinOn
                                                              : IslandQuickControlsTheme.pinOff
                                Accessible.ignored: true
                            }
                        }
                    }
                }
            }
        }
    }
}
