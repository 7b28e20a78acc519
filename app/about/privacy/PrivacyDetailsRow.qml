// One row of the privacy details: a symbol in its column, the title over its explanation (and an
// engine's detail lines), and the status at the trailing edge, all on the first text line.
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

RowLayout {
    id: entry

    // A PrivacyDetailsRowItem.
    required property var row

    spacing: ThemeMetrics.spacingXl

    SymbolIcon {
        Layout.preferredWidth: ThemeMetrics.sheetSymbolColumn
        Layout.alignment: Qt.AlignTop
        symbol: entry.row.symbol
        size: 14
        color: ThemeColours.textSecondary
    }
    // A column, not a layout, takes the room the status leaves: it stacks its texts at the heights
    // they wrap to at that width, where a layout could keep a height measured in an earlier pass
    // at another width and let the row's last line lie over the next row.
    Column {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Layout.alignment: Qt.AlignTop
        spacing: ThemeMetrics.spacingXxs

        Text {
            width: parent.width
            text: entry.row.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            font.weight: Font.Medium
            color: ThemeColours.textPrimary
        }
        Text {
            width: parent.width
            text: entry.row.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
        Column {
            width: parent.width
            visible: entry.row.detail.length > 0
            spacing: ThemeMetrics.spacingHairline

            Repeater {
                model: entry.row.detail

                Text {
                    required property string modelData

                    width: parent.width
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
        }
    }
    Text {
        Layout.alignment: Qt.AlignTop
        visible: text !== ""
        text: entry.row.status
        textFormat: Text.PlainText
        font.pixelSize: ThemeType.fontCaption
        color: entry.row.statusTone === PrivacyDetailsViewModel.Leaves ? ThemeColours.leavesComputer
             : entry.row.statusTone === PrivacyDetailsViewModel.Stays ? ThemeColours.success : ThemeColours.textSecondary
    }
}
