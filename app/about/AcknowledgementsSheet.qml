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
    color: Theme.windowBackground

    // The list page.
    ColumnLayout {
        anchors.fill: parent
        visible: !sheet.viewModel.showingLicense
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.spacingXxl

            Text {
                text: qsTr("Acknowledgements")
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textPrimary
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
            color: Theme.separator
        }
        ScrollView {
            id: listScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                width: listScroll.availableWidth
                spacing: 0

                Repeater {
                    model: sheet.viewModel.sections

                    ColumnLayout {
                        id: section

                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        Layout.margins: Theme.spacingXxxl
                        Layout.bottomMargin: 0
                        spacing: Theme.spacingL

                        Text {
                            text: section.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: Theme.fontSubheadline
                            font.weight: Font.DemiBold
                            color: Theme.textSecondary
                        }
                        Repeater {
                            model: section.modelData.rows

                            RowLayout {
                                id: entry

                                required property var modelData
                                required property int index

                                Layout.fillWidth: true
                                spacing: Theme.spacingXl

                                SymbolIcon {
                                    Layout.preferredWidth: 22
                                    symbol: entry.modelData.symbol
                                    size: 19
                                    color: Theme.textSecondary
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: Theme.spacingHairline

                                    Text {
                                        Layout.fillWidth: true
                                        text: entry.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.fontBody
                                        font.weight: Font.Medium
                                        color: Theme.textPrimary
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: entry.modelData.detail
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.pixelSize: Theme.fontCaption
                                        color: Theme.textSecondary
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        visible: text !== ""
                                        text: entry.modelData.basedOn
                                        textFormat: Text.PlainText
                                        font.pixelSize: Theme.fontCaption
                                        color: Theme.textSecondary
                                    }
                                }
                                ColumnLayout {
                                    spacing: Theme.spacingHairline

                                    Text {
                                        Layout.alignment: Qt.AlignRight
                                        visible: text !== ""
                                        text: entry.modelData.licenseName
                                        textFormat: Text.PlainText
                                        font.pixelSize: Theme.fontCaption
                                        color: Theme.textSecondary
                                    }
                                    LinkText {
                                        Layout.alignment: Qt.AlignRight
                                        visible: entry.modelData.hasLicenseLink
                                        text: qsTr("View license")
                                        // Every row has one: the description says whose.
                                        Accessible.description: entry.modelData.name
                                        font.pixelSize: Theme.fontCaption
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
                            font.pixelSize: Theme.fontCaption
                            color: Theme.textTertiary
                        }
                    }
                }
                // The list's bottom padding.
                Item {
                    implicitHeight: Theme.spacingXxxl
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
            Layout.margins: Theme.spacingXxl
            implicitHeight: Math.max(backButton.implicitHeight, doneButton.implicitHeight)

            PushButton {
                id: backButton

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Back")
                icon.source: "image://symbol/chevron.left/" + Theme.textPrimary.toString().substring(1)
                onClicked: sheet.viewModel.back()
            }
            Text {
                anchors.centerIn: parent
                text: sheet.viewModel.licenseTitle
                textFormat: Text.PlainText
                font.pixelSize: Theme.fontBody
                font.weight: Font.DemiBold
                color: Theme.textPrimary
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
            color: Theme.separator
        }
        ScrollView {
            id: licenseScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                width: licenseScroll.availableWidth
                spacing: Theme.spacingXl

                LinkText {
                    Layout.leftMargin: Theme.spacingXxxl
                    Layout.topMargin: Theme.spacingXxxl
                    visible: sheet.viewModel.homePageUrl !== ""
                    text: sheet.viewModel.homePageLabel
                    font.pixelSize: Theme.fontCaption
                    onActivated: sheet.viewModel.openHomePage()
                }
                TextEdit {
                    Layout.fillWidth: true
                    Layout.margins: Theme.spacingXxxl
                    Layout.topMargin: sheet.viewModel.homePageUrl !== "" ? 0 : Theme.spacingXxxl
                    text: sheet.viewModel.licenseText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.family: Theme.monospaceFamily
                    font.pixelSize: Theme.fontSubheadline
                    color: Theme.textPrimary
                }
            }
        }
    }
}
