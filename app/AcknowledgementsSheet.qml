// The Acknowledgements sheet: the list of models and components with their licences, and the
// licence text of one component. "Done" closes the sheet from either page.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App

Rectangle {
    id: sheet

    required property AcknowledgementsViewModel viewModel
    readonly property color primary: "#1d1d1f"
    readonly property color secondary: "#6e6e73"
    readonly property color tertiary: "#aeaeb2"

    width: 460
    height: 540
    color: "#f5f5f7"

    // The list page.
    ColumnLayout {
        anchors.fill: parent
        visible: !sheet.viewModel.showingLicense
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: 16

            Text {
                text: "Acknowledgements"
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: sheet.primary
            }
            Item {
                Layout.fillWidth: true
            }
            Button {
                text: "Done"
                onClicked: sheet.viewModel.done()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(0, 0, 0, 0.1)
        }
        ScrollView {
            id: listScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                width: listScroll.availableWidth
                spacing: 22

                Repeater {
                    model: sheet.viewModel.sections

                    ColumnLayout {
                        id: section

                        required property var modelData
                        required property int index

                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: index === 0 ? 20 : 0
                        Layout.bottomMargin: index === sheet.viewModel.sections.length - 1 ? 20 : 0
                        spacing: 10

                        Text {
                            text: section.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            color: sheet.secondary
                        }
                        Repeater {
                            model: section.modelData.rows

                            RowLayout {
                                id: entry

                                required property var modelData

                                Layout.fillWidth: true
                                spacing: 12

                                SymbolIcon {
                                    Layout.preferredWidth: 22
                                    symbol: entry.modelData.symbol
                                    size: 15
                                    color: sheet.secondary
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 1

                                    Text {
                                        Layout.fillWidth: true
                                        text: entry.modelData.name
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: sheet.primary
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: entry.modelData.detail
                                        textFormat: Text.PlainText
                                        elide: Text.ElideRight
                                        font.pixelSize: 10
                                        color: sheet.secondary
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        visible: text !== ""
                                        text: entry.modelData.basedOn
                                        textFormat: Text.PlainText
                                        font.pixelSize: 10
                                        color: sheet.secondary
                                    }
                                }
                                ColumnLayout {
                                    spacing: 1

                                    Text {
                                        Layout.alignment: Qt.AlignRight
                                        visible: text !== ""
                                        text: entry.modelData.licenseName
                                        textFormat: Text.PlainText
                                        font.pixelSize: 10
                                        color: sheet.secondary
                                    }
                                    LinkText {
                                        Layout.alignment: Qt.AlignRight
                                        visible: entry.modelData.component >= 0
                                                 || entry.modelData.licenseUrl !== ""
                                        text: "View license"
                                        font.pixelSize: 10
                                        onActivated: {
                                            if (entry.modelData.component >= 0)
                                                sheet.viewModel.viewLicense(entry.modelData.component)
                                            else
                                                sheet.viewModel.openLink(entry.modelData.licenseUrl)
                                        }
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
                            font.pixelSize: 10
                            color: sheet.tertiary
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
            Layout.margins: 16
            implicitHeight: Math.max(backButton.implicitHeight, doneButton.implicitHeight)

            Button {
                id: backButton

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: "Back"
                icon.source: "image://symbol/chevron.left/1d1d1f"
                onClicked: sheet.viewModel.back()
            }
            Text {
                anchors.centerIn: parent
                text: sheet.viewModel.licenseTitle
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: sheet.primary
            }
            Button {
                id: doneButton

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Done"
                onClicked: sheet.viewModel.done()
            }
        }
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Qt.rgba(0, 0, 0, 0.1)
        }
        ScrollView {
            id: licenseScroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn

            ColumnLayout {
                width: licenseScroll.availableWidth
                spacing: 14

                LinkText {
                    Layout.leftMargin: 20
                    Layout.topMargin: 20
                    visible: sheet.viewModel.homePageUrl !== ""
                    text: sheet.viewModel.homePageLabel
                    font.pixelSize: 10
                    onActivated: sheet.viewModel.openLink(sheet.viewModel.homePageUrl)
                }
                TextEdit {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.bottomMargin: 20
                    Layout.topMargin: sheet.viewModel.homePageUrl !== "" ? 0 : 20
                    text: sheet.viewModel.licenseText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.family: "JetBrains Mono"
                    font.pixelSize: 11
                    color: sheet.primary
                }
            }
        }
    }
}
