// The Acknowledgements sheet: the list of models and components with their licences, and the
// licence text of one component. "Done" closes the sheet from either page.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: sheet

    required property AcknowledgementsViewModel viewModel

    width: 460
    height: 540
    color: ThemeColours.windowBackground

    // The list page.
    ColumnLayout {
        anchors.fill: parent
        visible: !sheet.viewModel.showingLicense
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXxl

            Text {
                text: qsTr("Acknowledgements")
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: qsTr("Done")
                onClicked: sheet.viewModel.done()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: ThemeColours.separator
        }
        ScrollView {
            id: listScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            // The sections, 22 apart, 20 in on every side.
            Item {
                width: listScroll.availableWidth
                implicitHeight: sectionColumn.implicitHeight + 2 * ThemeMetrics.spacingXxxl

                ColumnLayout {
                    id: sectionColumn

                    x: ThemeMetrics.spacingXxxl
                    y: ThemeMetrics.spacingXxxl
                    width: parent.width - 2 * ThemeMetrics.spacingXxxl
                    spacing: AboutTheme.sectionSpacing

                    Repeater {
                        model: sheet.viewModel.sections

                        ColumnLayout {
                            id: section

                            required property var modelData
                            required property int index

                            Layout.fillWidth: true
                            spacing: ThemeMetrics.spacingL

                            Text {
                                text: section.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontSubheadline
                                font.weight: Font.DemiBold
                                color: ThemeColours.textSecondary
                            }
                            Repeater {
                                model: section.modelData.rows

                                RowLayout {
                                    id: entry

                                    required property var modelData
                                    required property int index

                                    Layout.fillWidth: true
                                    spacing: ThemeMetrics.spacingXl

                                    SymbolIcon {
                                        Layout.preferredWidth: 22
                                        symbol: entry.modelData.symbol
                                        size: 15
                                        color: ThemeColours.textSecondary
                                    }
                                    ColumnLayout {
                                        Layout.fillWidth: true
                                        spacing: ThemeMetrics.spacingHairline

                                        Text {
                                            Layout.fillWidth: true
                                            text: entry.modelData.name
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.pixelSize: ThemeType.fontBody
                                            font.weight: Font.Medium
                                            color: ThemeColours.textPrimary
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            text: entry.modelData.detail
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.pixelSize: ThemeType.fontCaption
                                            color: ThemeColours.textSecondary
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            visible: text !== ""
                                            text: entry.modelData.basedOn
                                            textFormat: Text.PlainText
                                            font.pixelSize: ThemeType.fontCaption
                                            color: ThemeColours.textSecondary
                                        }
                                    }
                                    ColumnLayout {
                                        spacing: ThemeMetrics.spacingHairline

                                        Text {
                                            Layout.alignment: Qt.AlignRight
                                            visible: text !== ""
                                            text: entry.modelData.licenseName
                                            textFormat: Text.PlainText
                                            font.pixelSize: ThemeType.fontCaption
                                            color: ThemeColours.textSecondary
                                        }
                                        LinkText {
                                            Layout.alignment: Qt.AlignRight
                                            visible: entry.modelData.hasLicenseLink
                                            text: qsTr("View License")
                                            // Every row has one: the description says whose.
                                            Accessible.description: entry.modelData.name
                                            font.pixelSize: ThemeType.fontCaption
                                            onActivated: sheet.viewModel.openLicense(section.index,
                                                                                     entry.index)
                                        }
                                    }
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
                }
            }
        }
    }

    // The licence page.
    ColumnLayout {
        anchors.fill: parent
        visible: sheet.viewModel.showingLicense
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.margins: ThemeMetrics.spacingXxl
            implicitHeight: Math.max(backButton.implicitHeight, doneButton.implicitHeight)

            PushButton {
                id: backButton

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Back")
                icon.source: "image://symbol/chevron.left/" + ThemeColours.textPrimary.toString().substring(1)
                onClicked: sheet.viewModel.back()
            }
            Text {
                anchors.centerIn: parent
                text: sheet.viewModel.licenseTitle
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                font.weight: Font.DemiBold
                color: ThemeColours.textPrimary
            }
            PushButton {
                id: doneButton

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Done")
                onClicked: sheet.viewModel.done()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: ThemeColours.separator
        }
        ScrollView {
            id: licenseScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                width: licenseScroll.availableWidth
                spacing: AboutTheme.licenseSpacing

                LinkText {
                    Layout.leftMargin: ThemeMetrics.spacingXxxl
                    Layout.topMargin: ThemeMetrics.spacingXxxl
                    visible: sheet.viewModel.homePageUrl !== ""
                    text: sheet.viewModel.homePageLabel
                    font.pixelSize: ThemeType.fontCaption
                    onActivated: sheet.viewModel.openHomePage()
                }
                TextEdit {
                    Layout.fillWidth: true
                    Layout.margins: ThemeMetrics.spacingXxxl
                    Layout.topMargin: sheet.viewModel.homePageUrl !== "" ? 0 : ThemeMetrics.spacingXxxl
                    text: sheet.viewModel.licenseText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.family: ThemeType.monospaceFamily
                    font.pixelSize: ThemeType.fontSubheadline
                    color: ThemeColours.textPrimary
                }
            }
        }
    }
}
