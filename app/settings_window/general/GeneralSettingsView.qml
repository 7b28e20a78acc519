// The General pane of the settings window: the interface language (a change asks whether to
// relaunch), starting Korvane at login and its version, and the system permissions it needs, each
// with its state, what it needs on this desktop and, while it does not work, the button its view
// model names ("Allow", "Check" or "Try Again").
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

SettingsForm {
    id: page

    required property GeneralSettingsViewModel viewModel

    implicitWidth: 560
    implicitHeight: 720

    Component.onCompleted: page.viewModel.refresh()

    SettingsSection {
        Layout.fillWidth: true
        visible: page.viewModel.offersLanguage

        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Interface Language")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
                // The picker beside it carries the name.
                Accessible.ignored: true
            }
            SettingsPicker {
                model: page.viewModel.languages
                currentIndex: page.viewModel.languageIndex
                Accessible.name: qsTr("Interface Language")
                onActivated: index => page.viewModel.languageIndex = index
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Choose the language Korvane's interface is shown in. System Default follows your computer's language. Changing this relaunches Korvane.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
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
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
                // The switch beside it carries the name.
                Accessible.ignored: true
            }
            SettingsSwitch {
                id: launchToggle

                Accessible.name: qsTr("Launch at Login")
                checked: page.viewModel.launchAtLogin
                onToggled: page.viewModel.launchAtLogin = checked
            }
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                Layout.fillWidth: true
                text: qsTr("Version")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            Text {
                text: page.viewModel.version
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textSecondary
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingS

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: ThemeMetrics.spacingM

            Text {
                Layout.fillWidth: true
                text: qsTr("Permissions")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            ToolButton {
                id: refreshButton

                flat: true
                Accessible.name: qsTr("Refresh Status")
                Accessible.onPressAction: refreshButton.clicked()
                onClicked: page.viewModel.refresh()

                contentItem: SymbolIcon {
                    symbol: "arrow.clockwise"
                    size: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }

                HoverToolTip {
                    control: refreshButton
                    hovering: refreshButton.hovered
                    text: qsTr("Refresh Status")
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
                    Layout.topMargin: ThemeMetrics.spacingXxs
                    Layout.bottomMargin: ThemeMetrics.spacingXxs
                    spacing: ThemeMetrics.spacingXl

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingXxs

                        Text {
                            Layout.fillWidth: true
                            text: permissionRow.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textPrimary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: permissionRow.modelData.detail
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: ThemeType.fontCaption
                            color: ThemeColours.textSecondary
                        }
                        // What the permission needs here: in the failure colour while it is
                        // missing.
                        Text {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: permissionRow.modelData.note
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: ThemeType.fontCaption
                            color: permissionRow.modelData.statusLook === GeneralSettingsViewModel.Granted
                                   ? ThemeColours.textSecondary : ThemeColours.failure
                        }
                    }
                    RowLayout {
                        spacing: ThemeMetrics.spacingXs
                        Accessible.role: Accessible.StaticText
                        Accessible.name: permissionRow.modelData.title + ": "
                                         + permissionRow.modelData.statusLabel

                        Rectangle {
                            implicitWidth: 7
                            implicitHeight: 7
                            radius: height / 2
                            color: permissionRow.modelData.statusLook
                                   === GeneralSettingsViewModel.Granted ? ThemeColours.success
                                   : permissionRow.modelData.statusLook
                                     === GeneralSettingsViewModel.Denied ? ThemeColours.failure
                                   : ThemeColours.warning
                        }
                        Text {
                            text: permissionRow.modelData.statusLabel
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontCaption
                            color: ThemeColours.textSecondary
                        }
                    }
                    PushButton {
                        visible: permissionRow.modelData.offersGrant
                        text: permissionRow.modelData.grantTitle
                        Accessible.name: permissionRow.modelData.grantName
                        onClicked: page.viewModel.grant(permissionRow.modelData.permission)
                    }
                }
            }
        }
    }

    // Asked once a new language is stored: relaunch now, or let it take effect at the next start.
    QuestionDialog {
        visible: page.viewModel.confirmingRelaunch
        title: qsTr("Relaunch Korvane to change the language?")
        message: page.viewModel.relaunchMessage
        closePolicy: Popup.NoAutoClose

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Later")
                onClicked: page.viewModel.relaunchLater()
            }

            PushButton {
                text: qsTr("Relaunch Now")
                highlighted: true
                onClicked: page.viewModel.relaunchNow()
            }
        }
    }
}
