// One saved session in the History pane: its scenario symbol, title, start and length, counts,
// labels and search excerpt, with buttons to show the conversation and to delete the session;
// expanded, every transcript line by speaker and every answer with its question. The texts the
// row item brings are escaped rich text with the search term marked. The conversation opens and
// closes in place.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Ui

ColumnLayout {
    id: row

    // A row item of the saved-session list (saved_session_row_item.h).
    required property var item
    // The trimmed search text, which the answers mark.
    property string search
    property bool canDelete: true
    // What the open conversation shows, kept as it was while it closes: the row's lines and
    // answers are built only while it is expanded.
    property var shownLines: []
    property var shownAnswers: []

    signal toggleExpanded()
    signal deleteRequested()

    Binding {
        target: row
        property: "shownLines"
        value: row.item.lines
        when: row.item.expanded
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: row
        property: "shownAnswers"
        value: row.item.answers
        when: row.item.expanded
        restoreMode: Binding.RestoreNone
    }

    // A borderless button showing one symbol, 18 points wide.
    component SymbolButton: ToolButton {
        id: symbolButton

        property string symbol
        property string help

        flat: true
        implicitWidth: 18
        HoverToolTip {
            control: symbolButton
            hovering: symbolButton.hovered
            text: symbolButton.help
            delay: 0
        }
        Accessible.name: symbolButton.help
        Accessible.onPressAction: symbolButton.clicked()

        contentItem: SymbolIcon {
            symbol: symbolButton.symbol
            size: 12
            color: symbolButton.enabled ? ThemeColours.textSecondary : ThemeColours.textQuaternary
        }
    }

    // An answer card's question or origin line: its symbol and the marked text, at most two
    // lines. The text's width is bound rather than given by a layout, which sized a wrapped rich
    // text by the lines it had at a narrower width and left a gap under it.
    component CardLine: Item {
        id: cardLine

        property string symbol
        property string text

        implicitHeight: Math.max(lineSymbol.implicitHeight, lineText.implicitHeight)

        SymbolIcon {
            id: lineSymbol

            symbol: cardLine.symbol
            size: ThemeType.fontCaption2
            color: ThemeColours.textSecondary
        }
        Text {
            id: lineText

            x: lineSymbol.implicitWidth + ThemeMetrics.spacingXs
            width: cardLine.width - x
            text: cardLine.text
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: ThemeType.fontCaption2
            font.weight: Font.DemiBold
            color: ThemeColours.textSecondary
        }
    }

    // The gap above the conversation opens with it.
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: ThemeMetrics.historyRowInset
        Layout.bottomMargin: ThemeMetrics.historyRowInset
        spacing: ThemeMetrics.spacingL

        SymbolIcon {
            Layout.preferredWidth: 20
            symbol: row.item.symbol
            color: ThemeColours.textSecondary
            size: ThemeType.fontBody
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXxs

            Text {
                Layout.fillWidth: true
                text: row.item.title
                textFormat: Text.RichText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs

                Text {
                    text: row.item.dateText
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                SymbolIcon {
                    symbol: "text.bubble"
                    size: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                Text {
                    text: row.item.lineCount
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                SymbolIcon {
                    symbol: "wand.and.stars"
                    size: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                Text {
                    text: row.item.answerCount
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                Repeater {
                    model: row.item.labels

                    RowLayout {
                        id: chip

                        required property var modelData

                        spacing: ThemeMetrics.historyRowInset

                        Rectangle {
                            implicitWidth: 5
                            implicitHeight: 5
                            radius: width / 2
                            color: chip.modelData.color
                        }
                        Text {
                            text: chip.modelData.text
                            textFormat: Text.RichText
                            font.pixelSize: ThemeType.fontCaption
                            color: ThemeColours.textTertiary
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: ThemeMetrics.spacingHairline
                visible: row.item.excerpt !== ""
                text: row.item.excerpt
                textFormat: Text.RichText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
        Item {
            Layout.minimumWidth: ThemeMetrics.spacingM
        }
        SymbolButton {
            symbol: row.item.expandSymbol
            help: row.item.expandHelp
            onClicked: row.toggleExpanded()
        }
        SymbolButton {
            symbol: "trash"
            help: qsTr("Delete")
            enabled: row.canDelete
            onClicked: row.deleteRequested()
        }
    }

    // The conversation, opening under the row's line and closing back into it.
    SettingsDisclosure {
        id: conversation

        Layout.fillWidth: true
        open: row.item.expanded

        Item {
            implicitHeight: conversationLines.y + conversationLines.implicitHeight
                            + ThemeMetrics.historyRowInset

            ColumnLayout {
                id: conversationLines

                // 8 under the row's line, whose inset below it the gap takes in.
                y: ThemeMetrics.spacingS + ThemeMetrics.spacingXxs - ThemeMetrics.historyRowInset
                width: parent.width
                spacing: ThemeMetrics.spacingS

                Repeater {
                    model: row.shownLines

                    RowLayout {
                        id: lineRow

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingS

                        RowLayout {
                            Layout.alignment: Qt.AlignTop
                            spacing: ThemeMetrics.spacingXxs

                            SymbolIcon {
                                visible: lineRow.modelData.symbol !== ""
                                symbol: lineRow.modelData.symbol
                                size: ThemeType.fontCaption2
                                color: ThemeColours.link
                            }
                            Text {
                                text: lineRow.modelData.tag
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCaption2
                                font.weight: Font.DemiBold
                                color: lineRow.modelData.accent ? ThemeColours.link : ThemeColours.textSecondary
                            }
                        }
                        TextEdit {
                            Layout.fillWidth: true
                            visible: lineRow.modelData.text !== ""
                            text: lineRow.modelData.text
                            textFormat: TextEdit.RichText
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: ThemeType.fontCallout
                            color: ThemeColours.textSecondary
                        }
                    }
                }
                Text {
                    Layout.topMargin: ThemeMetrics.spacingXs
                    visible: row.shownAnswers.length > 0
                    text: qsTr("Answers")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption2
                    font.weight: Font.DemiBold
                    color: ThemeColours.textTertiary
                }
                Repeater {
                    model: row.shownAnswers

                    Rectangle {
                        id: card

                        required property var modelData

                        Layout.fillWidth: true
                        implicitHeight: cardColumn.implicitHeight + 2 * ThemeMetrics.spacingM
                        radius: ThemeMetrics.radiusSmall
                        color: ThemeColours.withAlpha(ThemeColours.textQuaternary, ThemeColours.textQuaternary.a * 0.35)

                        ColumnLayout {
                            id: cardColumn

                            anchors.fill: parent
                            anchors.margins: ThemeMetrics.spacingM
                            spacing: ThemeMetrics.historyRowInset

                            CardLine {
                                Layout.fillWidth: true
                                visible: card.modelData.question !== ""
                                symbol: "questionmark.bubble"
                                text: card.modelData.question
                            }
                            CardLine {
                                Layout.fillWidth: true
                                visible: card.modelData.origin !== ""
                                symbol: "arrow.turn.down.right"
                                text: card.modelData.origin
                            }
                            AssistantAnswerView {
                                Layout.fillWidth: true
                                text: card.modelData.text
                                textSize: 13
                                highlightTerm: row.search
                                dark: false
                            }
                            Text {
                                text: card.modelData.caption
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCaption2
                                color: ThemeColours.textTertiary
                            }
                        }
                    }
                }
            }
        }
    }
}
