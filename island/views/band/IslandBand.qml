// The open island's band, the strip along the edge the island hangs from: the page tabs in their
// groups on the leading side of the camera housing, the status tabs, a hairline and the chrome
// buttons on its trailing side. Each side is as wide as the view model's side width and sized by
// its fit; the buttons read their size from the fit, never from their own layout.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    // An IslandBandViewModel.
    required property var viewModel
    // The area the tooltips of its buttons stand clear of (the band and the tools row).
    property Item tipClearOf: null

    implicitHeight: viewModel.reach

    Item {
        id: leading

        anchors.left: parent.left
        width: root.viewModel.sideWidth
        height: root.height

        Row {
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.viewModel.groupSpacing

            Repeater {
                model: root.viewModel.groups

                Row {
                    id: group

                    required property var modelData

                    spacing: root.viewModel.leadingSpacing

                    Repeater {
                        model: group.modelData

                        IslandBandItem {
                            required property var modelData

                            item: modelData
                            size: root.viewModel.leadingButtonSize
                            reach: root.viewModel.reach
                            band: root.viewModel
                            tipClearOf: root.tipClearOf
                        }
                    }
                }
            }
        }
    }

    Item {
        id: trailing

        anchors.right: parent.right
        width: root.viewModel.sideWidth
        height: root.height

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: root.viewModel.trailingSpacing

            Repeater {
                model: root.viewModel.trailingTabs

                IslandBandItem {
                    required property var modelData

                    anchors.verticalCenter: parent.verticalCenter
                    item: modelData
                    size: root.viewModel.trailingButtonSize
                    reach: root.viewModel.reach
                    band: root.viewModel
                    tipClearOf: root.tipClearOf
                }
            }

            // The hairline between the status tabs and the chrome.
            Item {
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: ThemeMetrics.islandBandDividerWidth + 2 * root.viewModel.dividerPadding
                implicitHeight: ThemeMetrics.islandBandDividerHeight

                Rectangle {
                    anchors.centerIn: parent
                    width: ThemeMetrics.islandBandDividerWidth
                    height: ThemeMetrics.islandBandDividerHeight
                    radius: width / 2
                    color: ThemeColours.islandBandDivider
                }
            }

            // The chrome: the screen-sharing eye (only where the island can be kept out of other
            // programs' sharing), the pin and the gear of the page on show.
            Loader {
                anchors.verticalCenter: parent.verticalCenter
                active: root.viewModel.screenSharingButton !== null
                visible: active
                sourceComponent: IslandChromeButton {
                    viewModel: root.viewModel.screenSharingButton
                    size: root.viewModel.trailingButtonSize
                    tipClearOf: root.tipClearOf
                }
            }
            IslandChromeButton {
                anchors.verticalCenter: parent.verticalCenter
                viewModel: root.viewModel.pinButton
                size: root.viewModel.trailingButtonSize
                tipClearOf: root.tipClearOf
            }
            // The gear, where the settings window has a place for the page on show.
            IslandChromeButton {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.viewModel.settingsButton.shown
                viewModel: root.viewModel.settingsButton
                size: root.viewModel.trailingButtonSize
                tipClearOf: root.tipClearOf
            }
        }
    }
}
