// The welcome window of the first start: where Korvane is and how to dictate, and "Got It". The
// card is as tall as its wrapped texts, and its window takes that height.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.App
import Korvane.Ui

Rectangle {
    id: root

    required property WelcomeViewModel viewModel

    width: 420
    height: column.height + 2 * ThemeMetrics.spacingXxxl
    color: ThemeColours.windowBackground

    // Return presses "Got It".
    focus: true
    Keys.onReturnPressed: root.viewModel.done()
    Keys.onEnterPressed: root.viewModel.done()

    Column {
        id: column

        x: ThemeMetrics.spacingXxxl
        y: ThemeMetrics.spacingXxxl
        width: root.width - 2 * ThemeMetrics.spacingXxxl
        spacing: ThemeMetrics.spacingXl

        Text {
            width: column.width
            text: root.viewModel.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontTitle
            font.bold: true
            color: ThemeColours.textPrimary
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Repeater {
            model: [
                {"symbol": "waveform", "text": root.viewModel.trayText},
                {"symbol": "capsule.fill", "text": root.viewModel.islandText},
                {"symbol": "mic.fill", "text": root.viewModel.dictationText}
            ]

            Row {
                id: line

                required property var modelData

                width: column.width
                spacing: ThemeMetrics.spacingL

                SymbolIcon {
                    id: lineSymbol

                    symbol: line.modelData.symbol
                    size: ThemeType.fontTitle
                    color: ThemeColours.link
                }
                Text {
                    width: line.width - lineSymbol.width - line.spacing
                    text: line.modelData.text
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
        Item {
            width: column.width
            height: gotIt.implicitHeight

            PushButton {
                id: gotIt

                anchors.right: parent.right
                text: qsTr("Got It")
                highlighted: true
                onClicked: root.viewModel.done()
            }
        }
    }
}
