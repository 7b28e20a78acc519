// The chat page's list of earlier chats: a search field, then the chats by day, newest first,
// each row with its title and detail line (the search term marked), the time it started, and a
// tint on the chat open now. Return in the field opens the first chat listed.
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

IslandCardBackground {
    id: list

    required property IslandChatHistoryModel viewModel

    cornerRadius: Theme.islandCardRadius
    clip: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Layout.leftMargin: Theme.spacingXl
            Layout.rightMargin: Theme.spacingXl
            spacing: Theme.chatSearchSpacing

            SymbolIcon {
                symbol: "magnifyingglass"
                size: Theme.fontSubheadline
                weight: Font.DemiBold
                color: Theme.withAlpha(Theme.islandText, 0.45)
                Accessible.ignored: true
            }
            TextField {
                id: search

                Layout.fillWidth: true
                text: list.viewModel.query
                placeholderText: qsTr("Search chats")
                placeholderTextColor: Theme.withAlpha(Theme.islandText, 0.4)
                Accessible.name: qsTr("Search chats")
                color: Theme.islandText
                font.pixelSize: Theme.chatRowFont
                background: null
                leftPadding: 0
                rightPadding: 0
                onTextEdited: list.viewModel.query = text
                onAccepted: list.viewModel.openFirst()
                Component.onCompleted: forceActiveFocus()
            }
            IslandButton {
                visible: list.viewModel.showsClear
                kind: IslandButtonStyle.Text
                ToolTip.visible: hovered
                ToolTip.text: qsTr("Clear the search")
                Accessible.name: qsTr("Clear the search")
                onClicked: list.viewModel.clear()

                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    size: Theme.fontCallout
                    color: clearTint.color

                    IslandHoverColor {
                        id: clearTint

                        resting: Theme.withAlpha(Theme.islandText, 0.4)
                        hovered: Theme.withAlpha(Theme.islandText, 0.8)
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: Theme.assistantDivider
        }

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.chatFooterSpacing
            Layout.rightMargin: Theme.chatFooterSpacing
            Layout.topMargin: Theme.spacingXl
            visible: list.viewModel.emptyText.length > 0
            text: list.viewModel.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.withAlpha(Theme.islandText, 0.4)
            font.pixelSize: Theme.chatRowFont
        }

        ListView {
            id: rows

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.spacingS
            Layout.rightMargin: Theme.spacingS
            visible: list.viewModel.emptyText.length === 0
            clip: true
            spacing: Theme.spacingXxs
            bottomMargin: Theme.spacingM
            model: list.viewModel.rows
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            delegate: Loader {
                id: historyRow

                required property var modelData

                width: ListView.view.width
                sourceComponent: historyRow.modelData.kind === IslandChatHistoryModel.Day ? dayLabel : chatRow

                Component {
                    id: dayLabel

                    IslandPanelTitle {
                        leftPadding: Theme.spacingL
                        rightPadding: Theme.spacingL
                        topPadding: Theme.spacingL
                        bottomPadding: Theme.spacingXxs
                        text: historyRow.modelData.label
                    }
                }
                Component {
                    id: chatRow

                    IslandButton {
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: Theme.assistantSessionRowRadius
                        Accessible.name: titleText.text
                        Accessible.selected: historyRow.modelData.current
                        onClicked: list.viewModel.open(historyRow.modelData.id)

                        background: Rectangle {
                            radius: Theme.assistantSessionRowRadius
                            color: historyRow.modelData.current ? Theme.withAlpha(Theme.islandText, 0.1) : "transparent"
                        }
                        contentItem: RowLayout {
                            spacing: Theme.spacingL

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: Theme.spacingL
                                Layout.topMargin: Theme.chatSearchSpacing
                                Layout.bottomMargin: Theme.chatSearchSpacing
                                spacing: Theme.spacingXxs

                                Text {
                                    id: titleText

                                    Layout.fillWidth: true
                                    text: historyRow.modelData.title
                                    textFormat: Text.RichText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: historyRow.modelData.current ? Theme.islandText : Theme.withAlpha(Theme.islandText, 0.88)
                                    font.pixelSize: Theme.chatRowFont
                                    font.weight: historyRow.modelData.current ? Font.DemiBold : Font.Medium
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: historyRow.modelData.detail.length > 0
                                    text: historyRow.modelData.detail
                                    textFormat: Text.RichText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: Theme.withAlpha(Theme.islandText, 0.5)
                                    font.pixelSize: Theme.chatDetailFont
                                }
                            }
                            Text {
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: Theme.chatSearchSpacing
                                Layout.rightMargin: Theme.spacingL
                                text: historyRow.modelData.time
                                textFormat: Text.PlainText
                                color: Theme.withAlpha(Theme.islandText, 0.4)
                                font.pixelSize: Theme.chatTimeFont
                            }
                        }
                    }
                }
            }
        }
    }
}
