// The "Connectors" section of a Claude Code engine: how connector tools are allowed, then either
// the servers with their tools, the servers that still wait for a sign-in, the connected servers
// whose tools a background run does not see, or a note that nothing was found yet.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

SettingsSection {
    id: section

    required property ClaudeCodeSetupModel model

    header: qsTr("Connectors")
    footer: section.model.accessFooter + "\n" + qsTr("Tools marked with a pencil can change things — create or edit an issue, post a comment. The assistant answers from what it hears on a call, so allow those only if you're comfortable with something said out loud leading to one.")

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: qsTr("How Connectors Are Allowed")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        // As wide as its longest choice where that is more than its own width.
        SettingsPicker {
            Layout.preferredWidth: Math.max(220, implicitWidth)
            Accessible.name: qsTr("How Connectors Are Allowed")
            model: section.model.accessOptions
            currentIndex: section.model.accessIndex
            font.pixelSize: ThemeType.fontBody
            onActivated: index => section.model.accessIndex = index
        }
    }
    Repeater {
        model: section.model.connectors === ClaudeCodeSetupModel.Tools ? section.model.servers : []

        ColumnLayout {
            id: server

            required property var modelData
            property bool expanded: false

            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXs

            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingS

                SettingsCheckBox {
                    id: serverSwitch

                    visible: section.model.readOnlyAccess
                    checked: server.modelData.enabled
                    Accessible.name: server.modelData.name
                    onToggled: section.model.setServerEnabled(server.modelData.name, checked)
                }
                SymbolToolButton {
                    id: disclosure

                    visible: !section.model.readOnlyAccess
                    Accessible.name: server.modelData.name
                    Accessible.onPressAction: disclosure.clicked()
                    contentItem: SymbolIcon {
                        symbol: server.expanded ? "chevron.down" : "chevron.right"
                        size: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                    }
                    onClicked: server.expanded = !server.expanded
                }
                Text {
                    text: server.modelData.name
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    font.weight: Font.Medium
                    color: ThemeColours.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: server.modelData.countText
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.leftMargin: ThemeMetrics.spacingXxxl
                visible: !section.model.readOnlyAccess && server.expanded
                spacing: ThemeMetrics.spacingXxs

                Repeater {
                    model: server.modelData.tools

                    RowLayout {
                        id: tool

                        required property var modelData

                        spacing: ThemeMetrics.spacingXs

                        SettingsCheckBox {
                            id: toolSwitch

                            checked: tool.modelData.allowed
                            Accessible.name: tool.modelData.action
                            onToggled: section.model.setTool(tool.modelData.id, checked)
                        }
                        SymbolIcon {
                            id: pencilMark

                            visible: tool.modelData.mayWrite
                            symbol: "pencil.circle.fill"
                            size: ThemeType.fontBody
                            color: ThemeColours.warning

                            HoverHandler {
                                id: pencilHover
                            }

                            HoverToolTip {
                                control: pencilMark
                                hovering: pencilHover.hovered
                                text: qsTr("This tool can change things, not just read them.")
                            }
                        }
                        Text {
                            text: tool.modelData.action
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textPrimary
                        }
                    }
                }
                LinkText {
                    text: qsTr("Allow All Read-Only")
                    font.pixelSize: ThemeType.fontCaption
                    onActivated: section.model.allowAllReadOnly(server.modelData.name)
                }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: section.model.connectors === ClaudeCodeSetupModel.WaitingForSignIn
        spacing: ThemeMetrics.spacingM

        Text {
            Layout.fillWidth: true
            text: qsTr("Registered on this computer, but not signed in yet — adding a connector doesn't authorize it. Run “claude” in a terminal, open /mcp, authorize it there, then run Health Check again.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
        Repeater {
            model: section.model.waitingServers

            ConnectorServerLabel {
                required property string modelData

                name: modelData
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: section.model.connectors === ClaudeCodeSetupModel.ConnectedWithoutTools
        spacing: ThemeMetrics.spacingM

        Text {
            Layout.fillWidth: true
            text: qsTr("Connected, but its tools don't reach a background run: a connector configured through claude.ai is still attaching at the moment Claude fixes the tool list for a run.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
        Repeater {
            model: section.model.connectedServers

            ColumnLayout {
                id: connected

                required property var modelData

                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs

                ConnectorServerLabel {
                    name: connected.modelData.name
                }
                ClaudeCodeCommandRow {
                    Layout.fillWidth: true
                    visible: connected.modelData.command !== ""
                    label: qsTr("claude")
                    command: connected.modelData.command
                    onCopyRequested: command => section.model.copyCommand(command)
                }
            }
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Run that in a terminal, then run “claude” once and sign in with /mcp. Health Check will find its tools afterwards.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
    Text {
        Layout.fillWidth: true
        visible: section.model.connectors === ClaudeCodeSetupModel.NoneFound
        text: qsTr("No connectors found yet. Run a Health Check to see what this folder can reach.")
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
}
