// One saved session in the History pane: its scenario symbol, title, start and length, counts,
// labels and search excerpt, with buttons to show the conversation and to delete the session;
// expanded, every transcript line by speaker and every answer with its question. The texts the
// row item brings are escaped rich text with the search term marked.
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

    signal toggleExpanded()
    signal deleteRequested()

    // A borderless button showing one symbol, 18 points wide.
    component SymbolButton: ToolButton {
        id: symbolButton

        property string symbol
        property string help

        flat: true
        implicitWidth: 18
        ToolTip.visible: hovered
        ToolTip.text: symbolButton.help
        Accessible.name: symbolButton.help
        Accessible.onPressAction: symbolButton.clicked()

        contentItem: SymbolIcon {
            symbol: symbolButton.symbol
            size: 12
            color: symbolButton.enabled ? Theme.textSecondary : Theme.textQuaternary
        }
    }

    spacing: Theme.spacingS

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.historyRowInset
        Layout.bottomMargin: row.item.expanded ? 0 : Theme.historyRowInset
        spacing: Theme.spacingL

        SymbolIcon {
            Layout.preferredWidth: 20
            symbol: row.item.symbol
            color: Theme.textSecondary
            size: Theme.fontBody
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.spacingXxs

            Text {
                Layout.fillWidth: true
                text: row.item.title
                textFormat: Text.RichText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Theme.fontBody
                color: Theme.textPrimary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacingXs

                Text {
                    text: row.item.dateText
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textTertiary
                }
                SymbolIcon {
                    symbol: "text.bubble"
                    size: Theme.fontCaption
                    color: Theme.textTertiary
                }
                Text {
                    text: row.item.lineCount
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textTertiary
                }
                SymbolIcon {
                    symbol: "wand.and.stars"
                    size: Theme.fontCaption
                    color: Theme.textTertiary
                }
                Text {
                    text: row.item.answerCount
                    textFormat: Text.PlainText
                    font.pixelSize: Theme.fontCaption
                    color: Theme.textTertiary
                }
                Repeater {
                    model: row.item.labels

                    RowLayout {
                        id: chip

                        required property var modelData

                        spacing: Theme.historyRowInset

                        Rectangle {
                            implicitWidth: 5
                            implicitHeight: 5
                            radius: width / 2
                            color: chip.modelData.color
                        }
                        Text {
                            text: chip.modelData.text
                            textFormat: Text.RichText
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textTertiary
                        }
                    }
                }
                Item {
                    Layout.fillWidth: true
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacingHairline
                visible: row.item.excerpt !== ""
                text: row.item.excerpt
                textFormat: Text.RichText
                maximumLineCount: 1
                elide: Text.ElideRight
                font.pixelSize: Theme.fontCaption
                color: Theme.textSecondary
            }
        }
        Item {
            Layout.minimumWidth: Theme.spacingM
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

    // The conversation, built only while the row is expanded.
    ColumnLayout {
        Layout.fillWidth: true
        Layout.topMargin: Theme.spacingXxs
        Layout.bottomMargin: Theme.historyRowInset
        visible: row.item.expanded
        spacing: Theme.spacingS

        Repeater {
            model: row.item.lines

            RowLayout {
                id: lineRow

                required property var modelData

                Layout.fillWidth: true
                spacing: Theme.spacingS

                RowLayout {
                    Layout.alignment: Qt.AlignTop
                    spacing: Theme.spacingXxs

                    SymbolIcon {
                        visible: lineRow.modelData.symbol !== ""
                        symbol: lineRow.modelData.symbol
                        size: Theme.fontCaption2
                        color: Theme.link
                    }
                    Text {
                        text: lineRow.modelData.tag
                        textFormat: Text.PlainText
                        font.pixelSize: Theme.fontCaption2
                        font.weight: Font.DemiBold
                        color: lineRow.modelData.accent ? Theme.link : Theme.textSecondary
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
                    font.pixelSize: Theme.fontCallout
                    color: Theme.textSecondary
                }
            }
        }
        Text {
            Layout.topMargin: Theme.spacingXs
            visible: row.item.answers.length > 0
            text: qsTr("Answers")
            textFormat: Text.PlainText
            font.pixelSize: Theme.fontCaption2
            font.weight: Font.DemiBold
            color: Theme.textTertiary
        }
        Repeater {
            model: row.item.answers

            Rectangle {
                id: card

                required property var modelData

                Layout.fillWidth: true
                implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacingM
                radius: Theme.radiusSmall
                color: Theme.withAlpha(Theme.textQuaternary, Theme.textQuaternary.a * 0.35)

                ColumnLayout {
                    id: cardColumn

                    anchors.fill: parent
                    anchors.margins: Theme.spacingM
                    spacing: Theme.historyRowInset

                    RowLayout {
                        Layout.fillWidth: true
                        visible: card.modelData.question !== ""
                        spacing: Theme.spacingXs

                        SymbolIcon {
                            Layout.alignment: Qt.AlignTop
                            symbol: "questionmark.bubble"
                            size: Theme.fontCaption2
                            color: Theme.textSecondary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: card.modelData.question
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontCaption2
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        visible: card.modelData.origin !== ""
                        spacing: Theme.spacingXs

                        SymbolIcon {
                            symbol: "arrow.turn.down.right"
                            size: Theme.fontCaption2
                            color: Theme.textSecondary
                        }
                        Text {
                            Layout.fillWidth: true
                            text: card.modelData.origin
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: Theme.fontCaption2
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                        }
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
                        font.pixelSize: Theme.fontCaption2
                        color: Theme.textTertiary
                    }
                }
            }
        }
    }
}
