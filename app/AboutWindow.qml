// The About card: who the program is and what it does, with the support details to copy, the
// product's links and the entry to the Acknowledgements, which open as a sheet over the window.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Korvane.App

Rectangle {
    id: root

    required property AboutViewModel viewModel
    readonly property color primary: "#1d1d1f"
    readonly property color secondary: "#6e6e73"
    readonly property color tertiary: "#aeaeb2"

    width: 400
    height: 688
    color: "#f5f5f7"

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 20
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        anchors.bottomMargin: 16
        spacing: 0

        // Header: icon, name, version and the update line.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            // The application's icon; the program has none yet, so the place stays empty.
            Item {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 64
                Layout.preferredHeight: 64
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 2
                text: "Korvane"
                font.pixelSize: 22
                font.bold: true
                color: root.primary
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 5

                TextEdit {
                    text: root.viewModel.versionText
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    font.pixelSize: 12
                    color: root.secondary
                }
                SymbolIcon {
                    symbol: root.viewModel.copySymbol
                    size: 12
                    color: root.secondary
                    Accessible.role: Accessible.Button
                    Accessible.name: root.viewModel.copyTooltip
                    ToolTip.text: root.viewModel.copyTooltip
                    ToolTip.visible: copyHover.hovered
                    ToolTip.delay: 500

                    HoverHandler {
                        id: copyHover
                    }
                    TapHandler {
                        onTapped: root.viewModel.copyDiagnostics()
                    }
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                visible: root.viewModel.updateLineVisible
                spacing: 6

                Text {
                    visible: text !== ""
                    text: root.viewModel.updateText
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: root.secondary
                }
                LinkText {
                    visible: text !== ""
                    text: root.viewModel.updateButtonText
                    font.pixelSize: 11
                    onActivated: root.viewModel.checkForUpdates()
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: 10
            text: root.viewModel.tagline
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            color: root.secondary
        }

        // The three pillars.
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: 12
            implicitHeight: pillarColumn.implicitHeight
            radius: 10
            color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.035)
            border.width: 1
            border.color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.08)
            clip: true

            Column {
                id: pillarColumn

                width: parent.width

                Repeater {
                    model: root.viewModel.pillars

                    Column {
                        id: pillarEntry

                        required property var modelData
                        required property int index

                        width: pillarColumn.width

                        Rectangle {
                            visible: pillarEntry.index > 0
                            x: 50
                            width: parent.width - 50
                            height: 1
                            color: Qt.rgba(root.primary.r, root.primary.g, root.primary.b, 0.1)
                        }
                        AboutPillarRow {
                            width: parent.width
                            pillar: pillarEntry.modelData
                            radius: 10
                            onActivated: root.viewModel.open(pillarEntry.modelData.pillar)
                        }
                    }
                }
            }
        }

        // Privacy.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            spacing: 8

            SymbolIcon {
                Layout.preferredWidth: 16
                Layout.alignment: Qt.AlignTop
                symbol: "lock.shield.fill"
                size: 14
                color: "#28a745"
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3

                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.localSpeechText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    color: root.primary
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.viewModel.privacySummary
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 11
                    color: root.secondary
                }
                LinkText {
                    Layout.topMargin: 1
                    visible: root.viewModel.privacyDetailsAvailable
                    text: "Privacy Details\u2026"
                    font.pixelSize: 11
                    onActivated: root.viewModel.showPrivacyDetails()
                }
            }
        }

        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: 10
        }

        // Footer: links and the legal notice.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 5

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                LinkText {
                    text: root.viewModel.webDomain
                    font.pixelSize: 10
                    onActivated: root.viewModel.openLink(root.viewModel.webSiteUrl)
                }
                Text {
                    text: "\u00b7"
                    font.pixelSize: 10
                    color: root.tertiary
                }
                LinkText {
                    text: root.viewModel.supportAddress
                    font.pixelSize: 10
                    onActivated: root.viewModel.openLink(root.viewModel.supportMailUrl)
                }
            }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 6

                LinkText {
                    text: "Privacy Policy"
                    font.pixelSize: 10
                    onActivated: root.viewModel.openLink(root.viewModel.privacyPolicyUrl)
                }
                Text {
                    text: "\u00b7"
                    font.pixelSize: 10
                    color: root.tertiary
                }
                LinkText {
                    text: "Terms"
                    font.pixelSize: 10
                    onActivated: root.viewModel.openLink(root.viewModel.termsUrl)
                }
                Text {
                    text: "\u00b7"
                    font.pixelSize: 10
                    color: root.tertiary
                }
                LinkText {
                    text: "Acknowledgements"
                    font.pixelSize: 10
                    onActivated: root.viewModel.showAcknowledgements()
                }
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 2
                text: root.viewModel.legalNotice
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: root.tertiary
            }
        }
    }

    // The Acknowledgements: a sheet, that is a window-modal dialog attached to the About window.
    Loader {
        active: root.viewModel.acknowledgements !== null

        sourceComponent: Window {
            id: sheetWindow

            transientParent: root.Window.window
            modality: Qt.WindowModal
            flags: Qt.Dialog
            title: "Acknowledgements"
            width: 460
            height: 540
            minimumWidth: 460
            maximumWidth: 460
            minimumHeight: 540
            maximumHeight: 540
            visible: true
            onClosing: sheet.viewModel.done()

            AcknowledgementsSheet {
                id: sheet

                anchors.fill: parent
                viewModel: root.viewModel.acknowledgements
            }
        }
    }
}
