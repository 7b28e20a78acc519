// The saved sessions beside a conversation: the Select or Done button, "New Session", the search
// field and the label filter row over the sessions of the coordinator's mode, listed by day. A
// click opens a session; Shift-click and Ctrl-click (or any click in select mode) tick sessions;
// a press held on a row starts select mode. Below the list lie the select bar, the delete
// confirmation or the undo bar, and the notice while session saving is off. Every decision is
// the view model's.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: root

    required property AssistantSessionSidebarModel viewModel
    // Whether the host lets Escape and Ctrl+Delete reach the sidebar now.
    property bool acceptsShortcuts: true

    onWidthChanged: viewModel.width = width
    Component.onCompleted: viewModel.width = width

    // The hidden shortcuts of select mode.
    Shortcut {
        sequence: "Escape"
        enabled: root.acceptsShortcuts && root.viewModel.selecting
        onActivated: root.viewModel.escapePressed()
    }
    Shortcut {
        sequence: "Ctrl+Delete"
        enabled: root.acceptsShortcuts && root.viewModel.selecting
                 && root.viewModel.canDeleteSelected
        onActivated: root.viewModel.commandDeletePressed()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header.
        Column {
            Layout.fillWidth: true
            padding: AssistantSidebarLook.headerPadding
            spacing: AssistantSidebarLook.headerSpacing

            Row {
                visible: root.viewModel.showsSelectRow
                width: parent.width - 2 * parent.padding
                layoutDirection: Qt.RightToLeft
                spacing: AssistantSidebarLook.selectRowSpacing

                AssistantSidebarTextButton {
                    text: root.viewModel.selecting ? qsTr("Done") : qsTr("Select")
                    semibold: true
                    tint: root.viewModel.selecting ? ThemeColours.assistantAccent
                                                   : ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    help: root.viewModel.selecting
                          ? qsTr("Stop selecting sessions")
                          : qsTr("Pick out several sessions to label or delete — or press and hold one in the list")
                    onClicked: root.viewModel.selecting ? root.viewModel.endSelecting()
                                                        : root.viewModel.beginSelecting()
                }
            }

            IslandButton {
                id: newSessionButton

                width: parent.width - 2 * parent.padding
                kind: IslandButtonStyle.Rounded
                cornerRadius: AssistantSidebarLook.newSessionRadius
                enabled: root.viewModel.canStartNewSession
                opacity: enabled ? 1 : 0.45
                Accessible.name: qsTr("New Session")
                onClicked: root.viewModel.startNewSession()
                contentItem: Rectangle {
                    implicitHeight: AssistantSidebarLook.newSessionHeight
                    radius: AssistantSidebarLook.newSessionRadius
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)

                    Row {
                        anchors.centerIn: parent
                        spacing: AssistantSidebarLook.actionSpacing

                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: "plus"
                            size: AssistantSidebarLook.newSessionFont
                            weight: Font.DemiBold
                            color: ThemeColours.islandText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("New Session")
                            color: ThemeColours.islandText
                            font.pixelSize: AssistantSidebarLook.newSessionFont
                            font.weight: Font.DemiBold
                        }
                    }
                }

                HoverToolTip {
                    control: newSessionButton
                    hovering: newSessionButton.hovered
                    text: qsTr("Save the current conversation and start a fresh one")
                }
            }

            IslandFieldBackground {
                visible: root.viewModel.showsSearch
                width: parent.width - 2 * parent.padding
                height: AssistantSidebarLook.searchHeight

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: AssistantSidebarLook.searchPadding
                    anchors.rightMargin: AssistantSidebarLook.searchPadding
                    spacing: AssistantSidebarLook.searchSpacing

                    SymbolIcon {
                        symbol: "magnifyingglass"
                        size: AssistantSidebarLook.searchSymbol
                        weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                        Accessible.ignored: true
                    }
                    TextField {
                        id: search

                        TextBound.length: TextBound.longest
                        Layout.fillWidth: true
                        background: null
                        padding: 0
                        color: ThemeColours.islandText
                        font.pixelSize: AssistantSidebarLook.searchFont
                        placeholderText: qsTr("Search Sessions")
                        placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                        Accessible.name: qsTr("Search Sessions")
                        text: root.viewModel.query
                        onTextEdited: root.viewModel.query = text
                    }
                    IslandButton {
                        id: clearSearchButton

                        visible: root.viewModel.query.length > 0
                        kind: IslandButtonStyle.Text
                        Accessible.name: qsTr("Clear the Search")
                        onClicked: root.viewModel.clearQuery()
                        contentItem: SymbolIcon {
                            symbol: "xmark.circle.fill"
                            size: AssistantSidebarLook.clearSymbol
                            color: clearTint.color

                            IslandHoverColor {
                                id: clearTint

                                resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                                hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
                            }
                        }

                        HoverToolTip {
                            control: clearSearchButton
                            hovering: clearSearchButton.hovered
                            text: qsTr("Clear the Search")
                        }
                    }
                }
            }

            AssistantLabelFilterRow {
                visible: root.viewModel.showsFilterRow
                width: parent.width - 2 * parent.padding
                height: visible ? implicitHeight : 0
                viewModel: root.viewModel.filterRow
            }
        }

        SidebarHairline { Layout.fillWidth: true }

        // The list area: the empty text, the list, or the no-match text.
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                visible: root.viewModel.listState !== 1
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                padding: AssistantSidebarLook.messagePadding
                text: root.viewModel.listText
                textFormat: Text.PlainText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                wrapMode: Text.Wrap
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                font.pixelSize: AssistantSidebarLook.messageFont
            }

            ListView {
                id: list

                // Qt's unseen highlight jumps: its glide kept the window drawing.
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                visible: root.viewModel.listState === 1
                anchors.fill: parent
                anchors.leftMargin: AssistantSidebarLook.listPadding
                anchors.rightMargin: AssistantSidebarLook.listPadding
                bottomMargin: AssistantSidebarLook.listBottomPadding
                clip: true
                spacing: AssistantSidebarLook.rowSpacing
                model: root.viewModel.rows
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

                delegate: SessionRow {
                    width: ListView.view.width
                    sidebar: root.viewModel
                }

                HoverHandler {
                    onHoveredChanged: {
                        if (!hovered)
                            root.viewModel.clearHover()
                    }
                }
            }
        }

        // The bottom bar: select bar, confirmation or undo bar.
        SidebarHairline {
            Layout.fillWidth: true
            visible: root.viewModel.bottomBar !== 0
        }
        AssistantSessionSidebarBar {
            Layout.fillWidth: true
            visible: root.viewModel.bottomBar !== 0
            sidebar: root.viewModel
        }

        // The notice while session saving is off.
        SidebarHairline {
            Layout.fillWidth: true
            visible: root.viewModel.savingOff
        }
        Text {
            Layout.fillWidth: true
            visible: root.viewModel.savingOff
            padding: AssistantSidebarLook.messagePadding
            text: root.viewModel.savingOffText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            font.pixelSize: AssistantSidebarLook.barFont
        }
    }
}
