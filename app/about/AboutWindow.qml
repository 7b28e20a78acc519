// The About card: who the program is and what it does, with the support details to copy, the
// product's links and the entry to the Acknowledgements, which open as a sheet over the window.
// Everything is centred on the window: the header and footer items sit straight in the card's
// column, each centred on its full width. The card is 400 x 688, 20 in at the top, 22 at the sides
// and 16 at the bottom; a flexible space of at least 10 above the footer holds it at the bottom.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Korvane.App
import Korvane.Ui

Rectangle {
    id: root

    required property AboutViewModel viewModel

    width: AboutTheme.cardWidth
    height: AboutTheme.cardHeight
    color: ThemeColours.windowBackground

    ColumnLayout {
        id: card

        anchors.fill: parent
        anchors.topMargin: AboutTheme.cardTop
        anchors.leftMargin: AboutTheme.cardSide
        anchors.rightMargin: AboutTheme.cardSide
        anchors.bottomMargin: AboutTheme.cardBottom
        spacing: 0

        // Header: icon, name, version and the update line.
        Image {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            source: root.viewModel.iconSource
            sourceSize.width: 128
            sourceSize.height: 128
            smooth: true
        }
        // The header's items stand 3 apart; the name 2 more.
        Text {
            Layout.fillWidth: true
            Layout.topMargin: AboutTheme.headerSpacing + AboutTheme.nameAbove
            text: root.viewModel.productName
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: ThemeType.fontTitle
            font.bold: true
            color: ThemeColours.textPrimary
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: AboutTheme.headerSpacing
            spacing: AboutTheme.versionSpacing

            TextEdit {
                text: root.viewModel.versionText
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.textSecondary
            }
            SymbolIcon {
                id: copySymbol

                symbol: root.viewModel.copySymbol
                size: 15
                color: ThemeColours.textSecondary
                Accessible.role: Accessible.Button
                Accessible.name: root.viewModel.copyTooltip
                Accessible.onPressAction: root.viewModel.copyDiagnostics()
                activeFocusOnTab: true
                Keys.onSpacePressed: root.viewModel.copyDiagnostics()
                Keys.onReturnPressed: root.viewModel.copyDiagnostics()
                Keys.onEnterPressed: root.viewModel.copyDiagnostics()
                FocusFrame {}
                HoverToolTip {
                    control: copySymbol
                    hovering: copyHover.hovered
                    text: root.viewModel.copyTooltip
                    delay: 500
                }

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
            Layout.topMargin: AboutTheme.headerSpacing
            visible: root.viewModel.updateLineVisible
            spacing: ThemeMetrics.spacingS

            Text {
                visible: text !== ""
                text: root.viewModel.updateText
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontSubheadline
                color: ThemeColours.textSecondary
            }
            LinkText {
                visible: text !== ""
                text: root.viewModel.updateButtonText
                font.pixelSize: ThemeType.fontSubheadline
                onActivated: root.viewModel.checkForUpdates()
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingL
            text: root.viewModel.tagline
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textSecondary
        }

        // The three pillars.
        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXl
            implicitHeight: pillarColumn.implicitHeight
            radius: ThemeMetrics.radiusMedium
            color: ThemeColours.groupFill
            border.width: 1
            border.color: ThemeColours.groupEdge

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

                        // Indented to the text, past the badge.
                        Rectangle {
                            visible: pillarEntry.index > 0
                            x: pillarRow.textIndent
                            width: parent.width - x
                            height: 1
                            color: ThemeColours.separator
                        }
                        AboutPillarRow {
                            id: pillarRow

                            width: parent.width
                            pillar: pillarEntry.modelData
                            onActivated: root.viewModel.open(pillarEntry.modelData.pillar)
                        }
                    }
                }
            }
        }

        // Privacy.
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: ThemeMetrics.spacingXl
            spacing: ThemeMetrics.spacingM

            SymbolIcon {
                Layout.preferredWidth: 16
                Layout.alignment: Qt.AlignTop
                symbol: "lock.shield.fill"
                size: 15
                color: ThemeColours.success
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: AboutTheme.privacySpacing

                Text {
                    Layout.fillWidth: true
                    text: root.viewModel.localSpeechText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontSubheadline
                    color: ThemeColours.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: root.viewModel.privacySummary
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontSubheadline
                    color: ThemeColours.textSecondary
                }
                LinkText {
                    Layout.topMargin: ThemeMetrics.spacingHairline
                    visible: root.viewModel.privacyDetailsAvailable
                    text: qsTr("Privacy Details\u2026")
                    font.pixelSize: ThemeType.fontSubheadline
                    onActivated: root.viewModel.showPrivacyDetails()
                }
            }
        }

        // What the card does not fill stands between the privacy row and the footer.
        Item {
            Layout.fillHeight: true
            Layout.minimumHeight: AboutTheme.footerSpace
        }

        // Footer: links and the legal notice, 5 apart.
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingM
            spacing: ThemeMetrics.spacingS

            LinkText {
                text: root.viewModel.webDomain
                font.pixelSize: ThemeType.fontCaption
                onActivated: root.viewModel.openWebSite()
            }
            Text {
                text: "\u00b7"
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
            LinkText {
                text: root.viewModel.supportAddress
                font.pixelSize: ThemeType.fontCaption
                onActivated: root.viewModel.mailSupport()
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: AboutTheme.footerSpacing
            spacing: ThemeMetrics.spacingS

            LinkText {
                text: qsTr("Privacy Policy")
                font.pixelSize: ThemeType.fontCaption
                onActivated: root.viewModel.openPrivacyPolicy()
            }
            Text {
                text: "\u00b7"
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
            LinkText {
                text: qsTr("Terms")
                font.pixelSize: ThemeType.fontCaption
                onActivated: root.viewModel.openTerms()
            }
            Text {
                text: "\u00b7"
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textTertiary
            }
            LinkText {
                text: qsTr("Acknowledgements")
                font.pixelSize: ThemeType.fontCaption
                onActivated: root.viewModel.showAcknowledgements()
            }
        }
        Text {
            Layout.fillWidth: true
            Layout.topMargin: AboutTheme.footerSpacing + AboutTheme.legalAbove
            text: root.viewModel.legalNotice
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textTertiary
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
            title: qsTr("Acknowledgements")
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

    // The Privacy Details: a sheet of its own over the window, like the Acknowledgements.
    Loader {
        active: root.viewModel.privacyDetails !== null

        sourceComponent: Window {
            transientParent: root.Window.window
            modality: Qt.WindowModal
            flags: Qt.Dialog
            title: qsTr("Privacy Details")
            width: 460
            height: 560
            minimumWidth: 460
            maximumWidth: 460
            minimumHeight: 560
            maximumHeight: 560
            visible: true
            onClosing: privacySheet.viewModel.done()

            PrivacyDetailsSheet {
                id: privacySheet

                anchors.fill: parent
                viewModel: root.viewModel.privacyDetails
            }
        }
    }
}
