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

    cornerRadius: ThemeMetrics.islandCardRadius
    clip: true

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 34
            Layout.leftMargin: ThemeMetrics.spacingXl
            Layout.rightMargin: ThemeMetrics.spacingXl
            spacing: AssistantAskBarTheme.searchSpacing

            SymbolIcon {
                symbol: "magnifyingglass"
                size: ThemeType.fontSubheadline
                weight: Font.DemiBold
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                Accessible.ignored: true
            }
            TextField {
                id: search

                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                text: list.viewModel.query
                placeholderText: qsTr("Search Chats")
                placeholderTextColor: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                Accessible.name: qsTr("Search Chats")
                color: ThemeColours.islandText
                font.pixelSize: AssistantAskBarTheme.rowFont
                background: null
                leftPadding: 0
                rightPadding: 0
                onTextEdited: list.viewModel.query = text
                onAccepted: list.viewModel.openFirst()
                Component.onCompleted: forceActiveFocus()
            }
            IslandButton {
                id: clearButton

                visible: list.viewModel.showsClear
                kind: IslandButtonStyle.Text
                Accessible.name: qsTr("Clear the Search")
                onClicked: list.viewModel.clear()

                contentItem: SymbolIcon {
                    symbol: "xmark.circle.fill"
                    size: ThemeType.fontCallout
                    color: clearTint.color

                    IslandHoverColor {
                        id: clearTint

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                        hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.8)
                    }
                }

                HoverToolTip {
                    control: clearButton
                    hovering: clearButton.hovered
                    text: qsTr("Clear the Search")
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: ThemeColours.assistantDivider
        }

        // In the list's place, taking its room: with nothing to fill the card the search row
        // stretched over it, the field halfway down.
        Text {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: AssistantAskBarTheme.footerSpacing
            Layout.rightMargin: AssistantAskBarTheme.footerSpacing
            Layout.topMargin: ThemeMetrics.spacingXl
            visible: list.viewModel.emptyText.length > 0
            text: list.viewModel.emptyText
            textFormat: Text.PlainText
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
            font.pixelSize: AssistantAskBarTheme.rowFont
        }

        ListView {
            id: rows

            // Qt's unseen highlight jumps: its glide kept the window drawing.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: ThemeMetrics.spacingS
            Layout.rightMargin: ThemeMetrics.spacingS
            visible: list.viewModel.emptyText.length === 0
            clip: true
            spacing: ThemeMetrics.spacingXxs
            bottomMargin: ThemeMetrics.spacingM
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
                        leftPadding: ThemeMetrics.spacingL
                        rightPadding: ThemeMetrics.spacingL
                        topPadding: ThemeMetrics.spacingL
                        bottomPadding: ThemeMetrics.spacingXxs
                        text: historyRow.modelData.label
                    }
                }
                Component {
                    id: chatRow

                    IslandButton {
                        kind: IslandButtonStyle.Rounded
                        cornerRadius: AssistantAskBarTheme.sessionRowRadius
                        Accessible.name: titleText.text
                        Accessible.selected: historyRow.modelData.current
                        onClicked: list.viewModel.open(historyRow.modelData.id)

                        background: Rectangle {
                            radius: AssistantAskBarTheme.sessionRowRadius
                            color: historyRow.modelData.current ? ThemeColours.withAlpha(ThemeColours.islandText, 0.1) : "transparent"
                        }
                        contentItem: RowLayout {
                            spacing: ThemeMetrics.spacingL

                            ColumnLayout {
                                Layout.fillWidth: true
                                Layout.leftMargin: ThemeMetrics.spacingL
                                Layout.topMargin: AssistantAskBarTheme.searchSpacing
                                Layout.bottomMargin: AssistantAskBarTheme.searchSpacing
                                spacing: ThemeMetrics.spacingXxs

                                Text {
                                    id: titleText

                                    objectName: "chatHistoryTitle"
                                    Layout.fillWidth: true
                                    text: historyRow.modelData.title
                                    textFormat: Text.RichText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: historyRow.modelData.current ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandText, 0.88)
                                    font.pixelSize: AssistantAskBarTheme.rowFont
                                    font.weight: historyRow.modelData.current ? Font.DemiBold : Font.Medium
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: historyRow.modelData.detail.length > 0
                                    text: historyRow.modelData.detail
                                    textFormat: Text.RichText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                                    font.pixelSize: AssistantAskBarTheme.detailFont
                                }
                            }
                            // On the title's first baseline.
                            Text {
                                id: timeText

                                objectName: "chatHistoryTime"
                                Layout.alignment: Qt.AlignTop
                                Layout.topMargin: AssistantAskBarTheme.searchSpacing
                                                  + titleText.baselineOffset - timeText.baselineOffset
                                Layout.rightMargin: ThemeMetrics.spacingL
                                text: historyRow.modelData.time
                                textFormat: Text.PlainText
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                                font.pixelSize: AssistantAskBarTheme.timeFont
                            }
                        }
                    }
                }
            }
        }
    }
}
