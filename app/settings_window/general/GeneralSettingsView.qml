// The General pane of the settings window: starting Korvane at login, and the system permissions
// it needs, each with its state and, while it is not determined, "Grant".
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: page

    required property GeneralSettingsViewModel viewModel

    implicitWidth: 560
    implicitHeight: 720
    color: Theme.windowBackground

    Component.onCompleted: page.viewModel.refresh()

    ScrollView {
        id: scroll

        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth - 2 * Theme.spacingXxxl
            x: Theme.spacingXxxl
            spacing: Theme.spacingXxxl

            Item {
                implicitHeight: Theme.spacingXs
            }

            SettingsSection {
                Layout.fillWidth: true
                header: qsTr("General")

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Launch at Login")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontBody
                        color: Theme.textPrimary
                        // The switch beside it carries the name.
                        Accessible.ignored: true
                    }
                    Switch {
                        id: launchToggle

                        Accessible.name: qsTr("Launch at Login")
                        // Assistive tools flip it as a click does.
                        Accessible.onToggleAction: {
                            launchToggle.toggle()
                            launchToggle.toggled()
                        }
                        checked: page.viewModel.launchAtLogin
                        onToggled: page.viewModel.launchAtLogin = checked
                    }
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingS

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.spacingM

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Permissions")
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontBody
                        font.weight: Font.DemiBold
                        color: Theme.textPrimary
                    }
                    ToolButton {
                        id: refreshButton

                        flat: true
                        ToolTip.visible: hovered
                        ToolTip.text: qsTr("Refresh status")
                        Accessible.name: qsTr("Refresh status")
                        Accessible.onPressAction: refreshButton.clicked()
                        onClicked: page.viewModel.refresh()

                        contentItem: SymbolIcon {
                            symbol: "arrow.clockwise"
                            size: Theme.fontBody
                            color: Theme.textSecondary
                        }
                    }
                }
                SettingsSection {
                    Layout.fillWidth: true

                    Repeater {
                        model: page.viewModel.permissions

                        RowLayout {
                            id: permissionRow

                            required property var modelData

                            Layout.fillWidth: true
                            Layout.topMargin: Theme.spacingXxs
                            Layout.bottomMargin: Theme.spacingXxs
                            spacing: Theme.spacingXl

                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: Theme.spacingXxs

                                Text {
                                    Layout.fillWidth: true
                                    text: permissionRow.modelData.title
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.fontBody
                                    color: Theme.textPrimary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: permissionRow.modelData.detail
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: Theme.fontCaption
                                    color: Theme.textSecondary
                                }
                            }
                            RowLayout {
                                spacing: Theme.spacingXs
                                Accessible.role: Accessible.StaticText
                                Accessible.name: permissionRow.modelData.title + ": "
                                                 + permissionRow.modelData.statusLabel

                                Rectangle {
                                    implicitWidth: 7
                                    implicitHeight: 7
                                    radius: height / 2
                                    color: permissionRow.modelData.statusLook
                                           === GeneralSettingsViewModel.Granted ? Theme.success
                                           : permissionRow.modelData.statusLook
                                             === GeneralSettingsViewModel.Denied ? Theme.failure
                                           : Theme.warning
                                }
                                Text {
                                    text: permissionRow.modelData.statusLabel
                                    textFormat: Text.PlainText
                                    font.pixelSize: Theme.fontCaption
                                    color: Theme.textSecondary
                                }
                            }
                            PushButton {
                                visible: permissionRow.modelData.offersGrant
                                text: qsTr("Grant")
                                Accessible.name: qsTr("Grant") + " " + permissionRow.modelData.title
                                onClicked: page.viewModel.grant(permissionRow.modelData.permission)
                            }
                        }
                    }
                }
            }
        }
    }
}
