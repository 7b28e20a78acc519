// The island's Quick Controls page: the six tiles of dictation and selected-text actions in their
// two groups, the setting buttons of the speech model and the two text engines with the
// show-or-hide key cap, and the Ask button; or, while a chooser is open, that chooser. The two
// screens swap with an opacity fade inside the island's spring.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandQuickControlsPageModel quick: viewModel ? viewModel.quickControls : null

    implicitWidth: 784
    implicitHeight: 222
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Quick Controls")

    Column {
        id: tiles

        anchors.fill: parent
        visible: opacity > 0
        // While a chooser is open the tiles fade out and take no more clicks.
        enabled: page.quick !== null && !page.quick.listOpen
        opacity: enabled ? 1 : 0
        spacing: IslandQuickControlsTheme.screenGap

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandSpring.duration
                easing: ThemeMotion.islandSpring.easing
            }
        }

        Row {
            width: parent.width
            height: IslandQuickControlsTheme.groupHeight
            spacing: IslandQuickControlsTheme.groupGap

            Repeater {
                model: page.quick ? [page.quick.dictationTiles, page.quick.selectedTextTiles] : []

                Column {
                    id: group

                    required property var modelData
                    required property int index

                    width: (tiles.width - IslandQuickControlsTheme.groupGap) / 2
                    height: parent.height
                    padding: IslandQuickControlsTheme.groupPadding
                    spacing: IslandQuickControlsTheme.screenGap

                    IslandPanelTitle {
                        x: IslandQuickControlsTheme.headingInset
                        height: IslandQuickControlsTheme.headingHeight
                        text: group.index === 0 ? page.quick.dictationTitle
                                                : page.quick.selectedTextTitle
                    }
                    Row {
                        id: groupTiles

                        spacing: IslandQuickControlsTheme.tileGap

                        Repeater {
                            model: group.modelData

                            IslandQuickTile {
                                required property var modelData

                                width: (group.width - 2 * IslandQuickControlsTheme.groupPadding
                                        - 2 * IslandQuickControlsTheme.tileGap) / 3
                                row: modelData
                                onPressed: page.quick.press(modelData.control)
                                onOpen: picker => page.quick.openList(picker)
                            }
                        }
                    }
                }
            }
        }
        Row {
            id: settingRow

            width: parent.width
            height: IslandQuickControlsTheme.rowHeight
            spacing: IslandQuickControlsTheme.settingGap

            Repeater {
                model: page.quick ? page.quick.settingButtons : []

                IslandQuickSettingButton {
                    required property var modelData

                    width: (settingRow.width - showHide.width - 3 * IslandQuickControlsTheme.settingGap) / 3
                    height: settingRow.height
                    row: modelData
                    onClicked: page.quick.openList(modelData.picker)
                }
            }
            IslandQuickKeycap {
                id: showHide

                anchors.verticalCenter: parent.verticalCenter
                caps: page.quick ? page.quick.showHideCaps : []
                spoken: page.quick ? page.quick.showHideSpoken : ""
                help: page.quick ? page.quick.showHideHelp : ""
            }
        }
        IslandButton {
            id: askButton

            width: parent.width
            height: IslandQuickControlsTheme.rowHeight
            kind: IslandButtonStyle.Rounded
            cornerRadius: IslandQuickControlsTheme.buttonRadius
            HoverToolTip {
                control: askButton
                hovering: askButton.hovered
                text: page.quick ? page.quick.askHelp : ""
                delay: 0
            }
            Accessible.name: qsTr("Ask Korvane…")
            onClicked: page.quick.ask()

            contentItem: Rectangle {
                radius: IslandQuickControlsTheme.buttonRadius
                color: IslandQuickControlsTheme.buttonFill
                border.width: 1
                border.color: IslandQuickControlsTheme.askBorder

                SymbolIcon {
                    id: askSymbol

                    x: IslandQuickControlsTheme.buttonPadding
                    anchors.verticalCenter: parent.verticalCenter
                    width: IslandQuickControlsTheme.askSymbolWidth
                    symbol: "text.bubble"
                    size: IslandQuickControlsTheme.askSymbol
                    weight: Font.DemiBold
                    color: IslandQuickControlsTheme.askAccent
                    Accessible.ignored: true
                }
                Text {
                    anchors.left: askSymbol.right
                    anchors.leftMargin: IslandQuickControlsTheme.askSymbolGap
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Ask Korvane…")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandQuickControlsTheme.askFont
                    font.weight: Font.Medium
                    color: IslandQuickControlsTheme.buttonTitle
                }
                IslandQuickKeycap {
                    anchors.right: parent.right
                    anchors.rightMargin: IslandQuickControlsTheme.askEnd
                    anchors.verticalCenter: parent.verticalCenter
                    caps: page.quick ? page.quick.askCaps : []
                    spoken: page.quick ? page.quick.askSpoken : ""
                    passesClicks: true
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: page.quick !== null && page.quick.listOpen
        opacity: active ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandSpring.duration
                easing: ThemeMotion.islandSpring.easing
            }
        }

        sourceComponent: IslandQuickListView {
            quick: page.quick
        }
    }
}
