// The "Privacy Details" sheet: what stays on this computer and what goes where, as four titled
// sections of rows. "Done" (or Return) closes it.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: sheet

    required property PrivacyDetailsViewModel viewModel

    width: 460
    height: 560
    color: Theme.windowBackground
    focus: true
    Keys.onReturnPressed: sheet.viewModel.done()
    Keys.onEnterPressed: sheet.viewModel.done()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingXxl

            Text {
                text: qsTr("Privacy Details")
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textPrimary
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Done")
                highlighted: true
                onClicked: sheet.viewModel.done()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.separator
        }
        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                x: Theme.spacingXxxl
                width: scroll.availableWidth - 2 * Theme.spacingXxxl
                spacing: Theme.sheetSectionSpacing

                Item {
                    implicitHeight: Theme.spacingXxxl - Theme.sheetSectionSpacing
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("What stays on this computer, and what goes where, as Korvane is set up right now.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontBody
                    color: Theme.textSecondary
                }
                Repeater {
                    model: sheet.viewModel.sections

                    ColumnLayout {
                        id: section

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: Theme.spacingXl

                        Text {
                            text: section.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontSubheadline
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                        }
                        Repeater {
                            model: section.modelData.rows

                            PrivacyDetailsRow {
                                required property var modelData

                                Layout.fillWidth: true
                                row: modelData
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            visible: text !== ""
                            text: section.modelData.footnote
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textTertiary
                        }
                    }
                }
                Item {
                    implicitHeight: Theme.spacingXxxl - Theme.sheetSectionSpacing
                }
            }
        }
    }
}
