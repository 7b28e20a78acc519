// One stored dictation on the dictation history page: its text (at most three lines) over its meta
// line, the buttons pin, insert into the previous application, copy, show the original (only when
// one is kept) and delete, and, opened, the text before clean-up in a quiet box, which opens and
// closes in place.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

ColumnLayout {
    id: row

    // A row of the dictation history page (dictation_history_page_model.h).
    required property var item

    signal pinPressed()
    signal insertPressed()
    signal copyPressed()
    signal originalPressed()
    signal deletePressed()

    // A borderless button showing one symbol, 18 points wide.
    component SymbolButton: ToolButton {
        id: symbolButton

        property string symbol
        property string help
        property color tint: ThemeColours.textSecondary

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
            color: symbolButton.tint
        }
    }

    Layout.topMargin: ThemeMetrics.historyRowInset
    Layout.bottomMargin: ThemeMetrics.historyRowInset
    // The gap above the original opens with it.
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        spacing: ThemeMetrics.spacingL

        // A column, not a layout: the text's height follows its wrapped lines at the width it
        // is given, and a layout that placed the meta line under an earlier height left it there,
        // over the next row.
        Column {
            id: texts

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: ThemeMetrics.spacingXs

            TextEdit {
                width: texts.width
                text: row.item.text
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
                // As tall as its lines at the row's width, three at most; the rest is cut below.
                height: Math.min(contentHeight, 3 * font.pixelSize * 1.4)
                clip: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Text {
                width: texts.width
                text: row.item.metaLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignTop
            spacing: ThemeMetrics.spacingXxs

            SymbolButton {
                symbol: row.item.pinned ? "pin.fill" : "pin"
                tint: row.item.pinned ? ThemeColours.link : ThemeColours.textSecondary
                help: row.item.pinned ? qsTr("Unpin") : qsTr("Pin")
                onClicked: row.pinPressed()
            }
            SymbolButton {
                symbol: "text.insert"
                help: qsTr("Insert into the previous app")
                onClicked: row.insertPressed()
            }
            SymbolButton {
                symbol: row.item.copied ? "checkmark" : "doc.on.doc"
                tint: row.item.copied ? ThemeColours.success : ThemeColours.textSecondary
                help: qsTr("Copy")
                onClicked: row.copyPressed()
            }
            SymbolButton {
                visible: row.item.hasOriginal
                symbol: row.item.showingOriginal ? "chevron.up" : "chevron.down"
                help: row.item.showingOriginal ? qsTr("Hide original")
                                               : qsTr("Show original (before cleanup)")
                onClicked: row.originalPressed()
            }
            SymbolButton {
                symbol: "trash"
                help: qsTr("Delete")
                onClicked: row.deletePressed()
            }
        }
    }
    SettingsDisclosure {
        Layout.fillWidth: true
        open: row.item.showingOriginal

        ColumnLayout {
            spacing: ThemeMetrics.spacingXxs

            Text {
                Layout.topMargin: ThemeMetrics.spacingS
                text: qsTr("ORIGINAL")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCaption
                font.weight: Font.DemiBold
                color: ThemeColours.textTertiary
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: original.implicitHeight + 2 * ThemeMetrics.spacingM
                radius: ThemeMetrics.radiusSmall
                color: ThemeColours.quietFill

                TextEdit {
                    id: original

                    anchors.fill: parent
                    anchors.margins: ThemeMetrics.spacingM
                    text: row.item.original
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }
}
