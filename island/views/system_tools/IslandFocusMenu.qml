// The Focus menu, from an IslandFocusViewModel: a card under or over the Focus button with the
// title and, while a request runs, a spinner, else the name of the Focus on in its tint; then one
// entry per mode the system has, in one row up to five and in two rows above. An entry shows the
// mode's symbol on its fill while that mode is on, and a plus badge while it is not set up; a
// click closes the menu and asks for the mode.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandToolPopOut {
    id: menu

    // An IslandFocusViewModel.
    required property var focusTool

    tool: menu.focusTool

    card: Column {
        spacing: ThemeMetrics.spacingM

        Item {
            width: parent.width
            height: 16

            IslandPanelTitle {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Focus")
            }
            ProgressSpinner {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: menu.focusTool.working
                running: visible
                width: 14
                height: 14
                color: ThemeColours.islandText
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !menu.focusTool.working && text !== ""
                text: menu.focusTool.headerName
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.DemiBold
                color: menu.focusTool.headerTint
                maximumLineCount: 1
            }
        }

        Flow {
            width: parent.width
            spacing: ThemeMetrics.spacingS

            Repeater {
                model: menu.focusTool.entries

                IslandButton {
                    id: entry

                    required property var modelData
                    required property int index

                    kind: IslandButtonStyle.Rounded
                    cornerRadius: ThemeMetrics.radiusMedium
                    HoverToolTip {
                        control: entry
                        hovering: entry.hovered
                        text: entry.modelData.help
                        delay: 500
                    }
                    Accessible.name: modelData.title
                    Accessible.description: modelData.value
                    Accessible.checkable: true
                    Accessible.checked: modelData.current
                    onClicked: menu.focusTool.choose(index)

                    contentItem: Rectangle {
                        implicitWidth: menu.focusTool.entryWidth
                        implicitHeight: 46
                        radius: ThemeMetrics.radiusMedium
                        color: entry.modelData.current
                               ? ThemeColours.withAlpha(entry.modelData.tint, 0.22)
                               : ThemeColours.withAlpha(ThemeColours.islandText, 0.06)

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 8
                            spacing: ThemeMetrics.spacingXs

                            Item {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 24
                                height: 24

                                Rectangle {
                                    anchors.fill: parent
                                    radius: width / 2
                                    visible: !entry.modelData.current
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.12)
                                }
                                IslandFocusFill {
                                    anchors.fill: parent
                                    visible: entry.modelData.current
                                    colors: entry.modelData.fill
                                }
                                SymbolIcon {
                                    anchors.centerIn: parent
                                    symbol: entry.modelData.symbol
                                    size: 11
                                    weight: Font.DemiBold
                                    color: entry.modelData.current ? ThemeColours.islandFill
                                                                   : entry.modelData.tint
                                }
                                // Not set up: a plus at the icon's lower right corner.
                                Rectangle {
                                    visible: entry.modelData.notSetUp
                                    x: parent.width - width + 4
                                    y: parent.height - height + 3
                                    width: 10
                                    height: 10
                                    radius: width / 2
                                    color: ThemeColours.focusBadgeFill

                                    SymbolIcon {
                                        anchors.centerIn: parent
                                        symbol: "plus"
                                        size: 7
                                        weight: Font.Bold
                                        color: ThemeColours.islandText
                                    }
                                }
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: entry.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontSubheadline
                                font.weight: Font.DemiBold
                                color: ThemeColours.withAlpha(ThemeColours.islandText,
                                                       entry.modelData.notSetUp ? 0.5 : 0.92)
                                maximumLineCount: 1
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: Math.floor(ThemeType.fontSubheadline * 0.7)
                                elide: Text.ElideRight
                            }
                        }
                    }
                }
            }
        }
    }
}
