// The Shortcut pane: every global shortcut of the program in eleven grouped sections, the
// assistant panel's own shortcuts in a group that opens on demand.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

SettingsForm {
    id: page

    required property ShortcutSettingsViewModel viewModel

    Repeater {
        model: page.viewModel.sections

        delegate: SettingsSection {
            id: section

            required property var modelData

            Layout.fillWidth: true
            header: section.modelData.header
            footer: section.modelData.footer

            Repeater {
                model: section.modelData.rows

                delegate: ShortcutRowView {
                    required property var modelData

                    model: modelData
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: section.modelData.panelGroup
                spacing: SettingsWindowTheme.shortcutTitleSpacing

                AbstractButton {
                    Layout.fillWidth: true
                    implicitHeight: disclosure.implicitHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Panel Shortcuts")
                    Accessible.checked: page.viewModel.panelExpanded
                    Accessible.onPressAction: page.viewModel.panelExpanded = !page.viewModel.panelExpanded
                    onClicked: page.viewModel.panelExpanded = !page.viewModel.panelExpanded

                    RowLayout {
                        id: disclosure

                        width: parent.width
                        spacing: ThemeMetrics.spacingS

                        SymbolIcon {
                            symbol: page.viewModel.panelExpanded ? "chevron.down" : "chevron.forward"
                            size: ThemeType.fontCaption
                            color: ThemeColours.textSecondary
                        }
                        SettingsLabel {
                            Layout.fillWidth: true
                            title: qsTr("Panel Shortcuts")
                            caption: qsTr("Work while the assistant panel is focused, and on the Meetings page in the Island.")
                        }
                    }
                }
                Repeater {
                    model: page.viewModel.panelExpanded ? page.viewModel.panelGroups : []

                    delegate: ColumnLayout {
                        id: group

                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            Layout.topMargin: group.index === 0 ? SettingsWindowTheme.panelHeadingFirstTop
                                                                : SettingsWindowTheme.panelHeadingTop
                            Layout.bottomMargin: SettingsWindowTheme.panelHeadingBottom
                            text: group.modelData.heading
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            font.weight: Font.DemiBold
                            color: ThemeColours.textSecondary
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                        Repeater {
                            model: group.modelData.rows

                            delegate: ShortcutRowView {
                                required property var modelData

                                model: modelData
                            }
                        }
                    }
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: SettingsWindowTheme.panelHeadingFirstTop
                    visible: page.viewModel.panelExpanded
                    spacing: SettingsWindowTheme.panelNoteSpacing

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("A global hotkey using the same keys takes priority over the panel.")
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                    PushButton {
                        text: qsTr("Restore Panel Defaults")
                        enabled: page.viewModel.canRestorePanelDefaults
                        onClicked: page.viewModel.restorePanelDefaults()
                    }
                }
            }
        }
    }
}
