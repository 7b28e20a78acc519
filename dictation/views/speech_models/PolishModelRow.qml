// One on-device polish model on the engine-models page: its tile, name (with the "In Use" and
// update badges), detail, maker line and installed version, the controls its download state
// allows, the download's progress, the messages of a failed download or update and the release
// note of an offered update. Update and delete ask first. Everything it shows comes from one row
// of the view model.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Item {
    id: polishRow

    required property var row
    required property PolishModelRowsViewModel viewModel

    implicitHeight: content.implicitHeight + 2 * ThemeMetrics.spacingXs

    // Download, Cancel and Retry take each other's place under the keyboard.
    FocusHandover {
        group: polishControls
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.topMargin: ThemeMetrics.spacingXs
        anchors.bottomMargin: ThemeMetrics.spacingXs
        spacing: ThemeMetrics.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXl

            Rectangle {
                id: tile

                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 36
                implicitHeight: 36
                radius: ThemeMetrics.radiusTile
                color: ThemeColours.withAlpha(ThemeColours.textQuaternary, 0.4 * ThemeColours.textQuaternary.a)

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: polishRow.row.symbol
                    size: 17
                    weight: Font.Medium
                    color: polishRow.row.iconAccent ? ThemeColours.activeFill : ThemeColours.textSecondary
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                RowLayout {
                    spacing: ThemeMetrics.spacingS

                    Text {
                        text: polishRow.row.name
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        font.weight: Font.Medium
                        color: ThemeColours.textPrimary
                    }
                    Rectangle {
                        objectName: "inUseBadge"
                        visible: polishRow.row.inUse
                        implicitWidth: inUse.implicitWidth + 2 * ThemeMetrics.spacingS
                        implicitHeight: inUse.implicitHeight + 2 * SettingsWindowTheme.inUseBadgeInset
                        radius: height / 2
                        color: ThemeColours.withAlpha(ThemeColours.activeFill, 0.15)

                        Text {
                            id: inUse

                            anchors.centerIn: parent
                            text: qsTr("In Use")
                            font.pixelSize: ThemeType.fontCaption2
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                            color: ThemeColours.activeFill
                        }
                    }
                    UpdateBadge {
                        visible: polishRow.row.updateOffered
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: polishRow.row.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: ThemeMetrics.spacingHairline
                    text: polishRow.row.metaLine
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
                Text {
                    visible: polishRow.row.versionText !== ""
                    text: polishRow.row.versionText
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textTertiary
                }
            }
            Item {
                implicitWidth: ThemeMetrics.spacingM
            }
            // The controls of the model's state.
            RowLayout {
                id: polishControls

                Layout.alignment: Qt.AlignVCenter
                spacing: ThemeMetrics.spacingM

                PushButton {
                    visible: polishRow.row.showCancel
                    text: qsTr("Cancel")
                    Accessible.name: qsTr("Cancel %1").arg(polishRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: polishRow.viewModel.cancelDownload(polishRow.row.id)
                }
                PushButton {
                    visible: polishRow.row.showRetry
                    text: qsTr("Retry")
                    Accessible.name: qsTr("Retry %1").arg(polishRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: polishRow.viewModel.download(polishRow.row.id)
                }
                PushButton {
                    visible: polishRow.row.showDownload
                    text: qsTr("Download")
                    // Each row has its own buttons: a screen reader names the model each acts on.
                    Accessible.name: qsTr("Download %1").arg(polishRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: polishRow.viewModel.download(polishRow.row.id)
                }
                PushButton {
                    visible: polishRow.row.showUpdate
                    text: qsTr("Update")
                    Accessible.name: qsTr("Update %1").arg(polishRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: updateConfirmation.open()
                }
                PushButton {
                    visible: polishRow.row.showUse
                    text: qsTr("Use")
                    Accessible.name: qsTr("Use %1").arg(polishRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: polishRow.viewModel.use(polishRow.row.id)
                }
                ToolButton {
                    id: deleteButton

                    visible: polishRow.row.showDelete
                    flat: true
                    Accessible.name: qsTr("Delete %1").arg(polishRow.row.name)
                    Accessible.onPressAction: deleteConfirmation.open()
                    onClicked: deleteConfirmation.open()

                    contentItem: SymbolIcon {
                        symbol: "trash"
                        size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
                        color: ThemeColours.failure
                    }

                    HoverToolTip {
                        control: deleteButton
                        hovering: deleteButton.hovered
                        text: qsTr("Delete downloaded model")
                    }
                }
            }
        }
        // The download's progress, under the name block.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: tile.width + ThemeMetrics.spacingXl
            visible: polishRow.row.downloading
            spacing: ThemeMetrics.spacingXs

            RowLayout {
                Layout.fillWidth: true

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Downloading…")
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textPrimary
                }
                Text {
                    text: polishRow.row.percent
                    font.pixelSize: ThemeType.fontCaption
                    font.family: ThemeType.monospaceFamily
                    color: ThemeColours.textSecondary
                }
            }
            ProgressBar {
                Layout.fillWidth: true
                Layout.preferredHeight: ThemeMetrics.spacingS
                from: 0
                to: 1
                value: polishRow.row.progress
            }
        }
        MessageLabel {
            Layout.fillWidth: true
            visible: polishRow.row.failure !== ""
            message: polishRow.row.failure
            tint: ThemeColours.failure
        }
        MessageLabel {
            Layout.fillWidth: true
            visible: polishRow.row.updateError !== ""
            message: polishRow.row.updateError
            tint: ThemeColours.warning
        }
        RowLayout {
            Layout.fillWidth: true
            visible: polishRow.row.releaseNote !== ""
            spacing: ThemeMetrics.spacingXs

            SymbolIcon {
                Layout.alignment: Qt.AlignTop
                symbol: "arrow.triangle.2.circlepath"
                size: ThemeType.fontCaption + ThemeMetrics.spacingXxs
                color: ThemeColours.textSecondary
            }
            Text {
                Layout.fillWidth: true
                text: polishRow.row.releaseNote
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
        }
    }

    QuestionDialog {
        id: deleteConfirmation

        title: polishRow.row.deleteTitle
        message: polishRow.row.deleteMessage
        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: deleteConfirmation.close()
            }

            PushButton {
                text: qsTr("Delete Model")
                destructive: true
                onClicked: {
                    deleteConfirmation.close()
                    polishRow.viewModel.deleteModel(polishRow.row.id)
                }
            }
        }
    }
    QuestionDialog {
        id: updateConfirmation

        title: polishRow.row.updateTitle
        message: polishRow.row.meteredNote === "" ? polishRow.row.updateMessage
                 : polishRow.row.updateMessage + "\n\n" + polishRow.row.meteredNote
        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: updateConfirmation.close()
            }

            PushButton {
                text: qsTr("Update Model")
                highlighted: true
                onClicked: {
                    updateConfirmation.close()
                    polishRow.viewModel.update(polishRow.row.id)
                }
            }
        }
    }
}
