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
    color: ThemeColours.windowBackground
    focus: true
    Keys.onReturnPressed: sheet.viewModel.done()
    Keys.onEnterPressed: sheet.viewModel.done()

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXxl

            Text {
                text: qsTr("Privacy Details")
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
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
            color: ThemeColours.separator
        }
        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                x: ThemeMetrics.spacingXxxl
                width: scroll.availableWidth - 2 * ThemeMetrics.spacingXxxl
                spacing: ThemeMetrics.sheetSectionSpacing

                Item {
                    implicitHeight: ThemeMetrics.spacingXxxl - ThemeMetrics.sheetSectionSpacing
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("What stays on this computer, and what goes where, as Korvane is set up right now.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }
                Repeater {
                    model: sheet.viewModel.sections

                    ColumnLayout {
                        id: section

                        required property var modelData

                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingXl

                        Text {
                            text: section.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontSubheadline
                            font.weight: Font.DemiBold
                            color: ThemeColours.textSecondary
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
                            font.pixelSize: ThemeType.fontCaption
                            color: ThemeColours.textTertiary
                        }
                    }
                }
                Item {
                    implicitHeight: ThemeMetrics.spacingXxxl - ThemeMetrics.sheetSectionSpacing
                }
            }
        }
    }
}
