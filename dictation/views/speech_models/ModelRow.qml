// One speech model on the "Speech Model" page: its tile, name (with the "Active" badge), detail
// and maker line with the languages chip, the controls its state allows, the download's progress
// and the messages of a failed download or a refused reinstall. Everything it shows comes from
// one row of the view model.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

Rectangle {
    id: modelRow

    required property var row
    required property ModelSettingsViewModel viewModel

    implicitHeight: content.implicitHeight + 2 * ThemeMetrics.spacingXs
    radius: ThemeMetrics.radiusSmall
    color: modelRow.row.active ? ThemeColours.activeRowFill : "transparent"

    // Download, Cancel and Retry (and Look Again) take each other's place under the keyboard.
    FocusHandover {
        group: modelControls
    }

    ColumnLayout {
        id: content

        anchors.fill: parent
        anchors.margins: ThemeMetrics.spacingXs
        spacing: ThemeMetrics.spacingL

        RowLayout {
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingXl

            // The tile: while the model is active the accent's gradient, its symbol white, casting
            // the accent at 35 % blurred by 4 and 1 point down; else the quaternary grey at 40 %.
            Item {
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 36
                implicitHeight: 36

                SoftShadow {
                    visible: modelRow.row.active
                    x: -margin
                    y: -margin + 1
                    shapeWidth: tile.width
                    shapeHeight: tile.height
                    cornerRadius: tile.radius
                    radius: DictationTheme.tileShadowRadius
                    color: DictationTheme.tileShadow
                }
                Rectangle {
                    id: tile

                    anchors.fill: parent
                    radius: ThemeMetrics.radiusTile
                    color: modelRow.row.active ? ThemeColours.activeFill : DictationTheme.tileFill

                    // The gradient's light, a second rounded rectangle over the plain one: a
                    // gradient-filled rounded rectangle loses its antialiased corners in the
                    // software renderer.
                    Rectangle {
                        anchors.fill: parent
                        visible: modelRow.row.active
                        radius: parent.radius
                        gradient: Gradient {
                            GradientStop { position: 0; color: ThemeColours.badgeLight }
                            GradientStop { position: 1; color: "transparent" }
                        }
                    }
                    SymbolIcon {
                        anchors.centerIn: parent
                        symbol: modelRow.row.symbol
                        size: 17
                        weight: Font.Medium
                        color: modelRow.row.active ? ThemeColours.onAccent : ThemeColours.textSecondary
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                RowLayout {
                    spacing: ThemeMetrics.spacingS

                    Text {
                        text: modelRow.row.name
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        font.weight: Font.Medium
                        color: ThemeColours.textPrimary
                    }
                    // "Active": 6 in at the sides and 1.5 above and below, its check 3 before
                    // the word.
                    Rectangle {
                        visible: modelRow.row.active
                        implicitWidth: badge.implicitWidth + 2 * ThemeMetrics.spacingS
                        implicitHeight: badge.implicitHeight + 2 * DictationTheme.badgeInset
                        radius: height / 2
                        color: ThemeColours.activeFill

                        Row {
                            id: badge

                            anchors.centerIn: parent
                            anchors.alignWhenCentered: false
                            spacing: DictationTheme.badgeGap

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                symbol: "checkmark"
                                size: 8
                                weight: Font.Bold
                                color: ThemeColours.onAccent
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Active")
                                font.pixelSize: ThemeType.fontCaption2
                                font.weight: Font.DemiBold
                                color: ThemeColours.onAccent
                            }
                        }
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: modelRow.row.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
                RowLayout {
                    Layout.topMargin: ThemeMetrics.spacingHairline
                    spacing: ThemeMetrics.spacingM

                    Text {
                        text: modelRow.row.vendorLine
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textTertiary
                    }
                    // The languages chip: opens the popover of the model's languages.
                    AbstractButton {
                        id: chip

                        // 7 in at the sides and 2.5 above and below, the globe 3.5 before the
                        // words.
                        implicitWidth: chipContent.implicitWidth + 2 * DictationTheme.chipSide
                        implicitHeight: chipContent.implicitHeight + 2 * DictationTheme.chipInset
                        HoverToolTip {
                            control: chip
                            hovering: chip.hovered
                            text: qsTr("Supported Languages")
                            popupOpen: languages.visible
                        }
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Supported Languages")
                        Accessible.description: modelRow.row.chip
                        Accessible.onPressAction: chip.clicked()
                        onClicked: {
                            if (languages.visible) {
                                languages.close()
                            } else {
                                modelRow.viewModel.showLanguages(modelRow.row.id)
                                languages.open()
                            }
                        }

                        background: Rectangle {
                            radius: height / 2
                            color: DictationTheme.tileFill
                        }
                        contentItem: Item {
                            implicitWidth: chipContent.implicitWidth
                            implicitHeight: chipContent.implicitHeight

                            // A row, not a layout: a layout stands its items on whole pixels.
                            Row {
                                id: chipContent

                                anchors.centerIn: parent
                                anchors.alignWhenCentered: false
                                spacing: DictationTheme.chipGap

                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: "globe"
                                    size: 9
                                    weight: Font.Medium
                                    color: ThemeColours.textSecondary
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: modelRow.row.chip
                                    textFormat: Text.PlainText
                                    font.pixelSize: ThemeType.fontCaption2
                                    font.weight: Font.Medium
                                    color: ThemeColours.textSecondary
                                }
                            }
                        }

                        LanguagesPopover {
                            id: languages

                            y: chip.height + ThemeMetrics.spacingXs
                            viewModel: modelRow.viewModel
                        }
                    }
                }
            }
            // The controls of the model's state.
            RowLayout {
                id: modelControls

                Layout.alignment: Qt.AlignVCenter
                spacing: ThemeMetrics.spacingS

                PushButton {
                    visible: modelRow.row.showDownload
                    text: qsTr("Download")
                    // Each row has its own buttons: a screen reader names the model each acts on.
                    Accessible.name: qsTr("Download %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: modelRow.viewModel.download(modelRow.row.id)
                }
                PushButton {
                    visible: modelRow.row.showLookAgain
                    text: qsTr("Look Again")
                    Accessible.name: qsTr("Look Again for %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: modelRow.viewModel.lookAgain()
                }
                PushButton {
                    visible: modelRow.row.showCancel
                    text: qsTr("Cancel")
                    Accessible.name: qsTr("Cancel %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: modelRow.viewModel.cancelDownload(modelRow.row.id)
                }
                PushButton {
                    visible: modelRow.row.showRetry
                    text: qsTr("Retry")
                    Accessible.name: qsTr("Retry %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: modelRow.viewModel.download(modelRow.row.id)
                }
                PushButton {
                    visible: modelRow.row.showSelect
                    text: qsTr("Select")
                    Accessible.name: qsTr("Select %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: modelRow.viewModel.select(modelRow.row.id)
                }
                PushButton {
                    id: reinstallButton

                    visible: modelRow.row.showReinstall
                    text: qsTr("Reinstall")
                    Accessible.name: qsTr("Reinstall %1").arg(modelRow.row.name)
                    font.pixelSize: ThemeType.fontCallout
                    onClicked: reinstallConfirmation.open()

                    HoverToolTip {
                        control: reinstallButton
                        hovering: reinstallButton.hovered
                        text: qsTr("Download this model's files again")
                    }
                }
                ToolButton {
                    id: deleteButton

                    visible: modelRow.row.showDelete
                    flat: true
                    Accessible.name: qsTr("Delete %1").arg(modelRow.row.name)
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
        // How the system's packages bring a model that is not downloaded, under the text column.
        Text {
            Layout.fillWidth: true
            Layout.leftMargin: tile.width + ThemeMetrics.spacingXl
            visible: modelRow.row.installNote !== ""
            text: modelRow.row.installNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textPrimary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        // The download's progress, under the text column.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: tile.width + ThemeMetrics.spacingXl
            visible: modelRow.row.downloading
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
                    text: modelRow.row.percent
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
                value: modelRow.row.progress
            }
        }
        MessageLabel {
            Layout.fillWidth: true
            visible: modelRow.row.failure !== ""
            message: modelRow.row.failure
            tint: ThemeColours.failure
        }
        MessageLabel {
            Layout.fillWidth: true
            visible: modelRow.row.reinstallError !== ""
            message: modelRow.row.reinstallError
            tint: ThemeColours.warning
        }
    }

    QuestionDialog {
        id: deleteConfirmation

        title: modelRow.row.deleteTitle
        message: modelRow.row.deleteMessage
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
                    modelRow.viewModel.deleteModel(modelRow.row.id)
                }
            }
        }
    }
    QuestionDialog {
        id: reinstallConfirmation

        title: modelRow.row.reinstallTitle
        message: modelRow.row.reinstallMessage
        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: reinstallConfirmation.close()
            }

            PushButton {
                text: qsTr("Reinstall Model")
                highlighted: true
                onClicked: {
                    reinstallConfirmation.close()
                    modelRow.viewModel.reinstall(modelRow.row.id)
                }
            }
        }
    }
}
