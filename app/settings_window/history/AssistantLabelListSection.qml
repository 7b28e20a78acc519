// The History pane's "Labels" section: each tab's label series with their session counts, to
// rename (merging into a series of the same tab), recolour and delete; a meeting series can show
// what it still owes.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Dictation
import Korvane.Ui

SettingsSection {
    id: section

    required property LabelSeriesListModel model

    // A borderless button showing one symbol, 18 points wide.
    component SymbolButton: ToolButton {
        id: symbolButton

        property string symbol
        property string help

        flat: true
        implicitWidth: 18
        HoverToolTip {
            control: symbolButton
            hovering: symbolButton.hovered
            text: symbolButton.help
            delay: 0
        }
        Accessible.name: symbolButton.help
        Accessible.onPressAction: symbolButton.clicked()

        contentItem: SymbolIcon {
            symbol: symbolButton.symbol
            size: 12
            color: ThemeColours.textSecondary
        }
    }

    header: qsTr("Labels")
    footer: qsTr("Each tab keeps its own series. Renaming one onto a series that tab already has merges the two; deleting a label only unfiles the sessions — nothing recorded is removed.")

    HistoryEmptyState {
        visible: section.model.isEmpty
        title: qsTr("No Labels Yet")
        symbol: "tag"
        detail: qsTr("Label a session in the assistant panel — a daily, a refinement, a town hall — and the series appears here.")
    }
    Repeater {
        model: section.model.modeModel

        ColumnLayout {
            id: modeBlock

            required property var row

            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingS

            Text {
                text: modeBlock.row.title
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCaption
                font.weight: Font.DemiBold
                color: ThemeColours.textSecondary
            }
            Repeater {
                model: modeBlock.row.series

                ColumnLayout {
                    id: seriesBlock

                    required property var row
                    // The open action items, kept as they were while they close: the series'
                    // digest is read only while it is open.
                    property var shownDigest: null

                    Layout.fillWidth: true
                    Layout.topMargin: ThemeMetrics.spacingXxs
                    Layout.bottomMargin: ThemeMetrics.spacingXxs
                    // The gaps above the swatches and the action items open with them.
                    spacing: 0

                    Binding {
                        target: seriesBlock
                        property: "shownDigest"
                        value: seriesBlock.row.digest
                        when: seriesBlock.row.expanded
                        restoreMode: Binding.RestoreNone
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: ThemeMetrics.spacingL

                        // The colour dot; its ring shows while the swatches are open.
                        Item {
                            implicitWidth: 16
                            implicitHeight: 16
                            Accessible.role: Accessible.Button
                            Accessible.name: qsTr("Change Color")
                            Accessible.onPressAction: section.model.toggleRecolor(
                                                          seriesBlock.row.mode,
                                                          seriesBlock.row.name)
                            activeFocusOnTab: true
                            Keys.onSpacePressed: section.model.toggleRecolor(seriesBlock.row.mode,
                                                                             seriesBlock.row.name)
                            Keys.onReturnPressed: section.model.toggleRecolor(seriesBlock.row.mode,
                                                                              seriesBlock.row.name)

                            FocusFrame {
                                cornerRadius: width / 2
                            }

                            Rectangle {
                                anchors.centerIn: parent
                                width: 10
                                height: 10
                                radius: width / 2
                                color: seriesBlock.row.color
                            }
                            Rectangle {
                                anchors.centerIn: parent
                                width: 14
                                height: 14
                                radius: width / 2
                                color: "transparent"
                                border.width: 1.5
                                border.color: ThemeColours.withAlpha(ThemeColours.textPrimary, 0.8)
                                opacity: seriesBlock.row.recoloring ? 1 : 0

                                Behavior on opacity {
                                    NumberAnimation {
                                        duration: SettingsWindowTheme.disclosureDuration
                                        easing.type: Easing.OutQuad
                                    }
                                }
                            }
                            MouseArea {
                                id: recolorArea

                                anchors.centerIn: parent
                                width: 10
                                height: 10
                                hoverEnabled: true
                                onClicked: section.model.toggleRecolor(seriesBlock.row.mode,
                                                                       seriesBlock.row.name)

                                HoverToolTip {
                                    control: recolorArea
                                    hovering: recolorArea.containsMouse
                                    text: qsTr("Change Color")
                                }
                            }
                        }
                        // Renaming: the field with Save and Cancel.
                        SettingsTextField {
                            id: renameField

                            TextBound.length: section.model.labelBound
                            Layout.fillWidth: true
                            visible: seriesBlock.row.renaming
                            placeholderText: qsTr("Label")
                            Accessible.name: qsTr("Label")
                            text: section.model.renameText
                            font.pixelSize: ThemeType.fontBody
                            onVisibleChanged: if (visible) forceActiveFocus()
                            onTextEdited: section.model.renameText = text
                            onAccepted: section.model.commitRename()
                            Keys.onEscapePressed: section.model.cancelRename()
                        }
                        PushButton {
                            visible: seriesBlock.row.renaming
                            text: qsTr("Cancel")
                            font.pixelSize: ThemeType.fontCallout
                            onClicked: section.model.cancelRename()
                        }
                        PushButton {
                            visible: seriesBlock.row.renaming
                            text: qsTr("Save")
                            font.pixelSize: ThemeType.fontCallout
                            onClicked: section.model.commitRename()
                        }
                        // Otherwise: the name, the count and the buttons.
                        Text {
                            Layout.fillWidth: true
                            visible: !seriesBlock.row.renaming
                            text: seriesBlock.row.name
                            textFormat: Text.PlainText
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: ThemeType.fontBody
                            color: ThemeColours.textPrimary
                        }
                        Text {
                            visible: !seriesBlock.row.renaming
                            text: seriesBlock.row.countText
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontCaption
                            color: ThemeColours.textTertiary
                        }
                        SymbolButton {
                            visible: !seriesBlock.row.renaming
                                     && seriesBlock.row.showsDigestButton
                            symbol: seriesBlock.row.digestSymbol
                            help: qsTr("Show what this series still owes")
                            onClicked: section.model.toggleDigest(seriesBlock.row.mode,
                                                                  seriesBlock.row.name)
                        }
                        SymbolButton {
                            visible: !seriesBlock.row.renaming
                            symbol: "pencil"
                            help: qsTr("Rename")
                            onClicked: section.model.beginRename(seriesBlock.row.mode,
                                                                 seriesBlock.row.name)
                        }
                        SymbolButton {
                            visible: !seriesBlock.row.renaming
                            symbol: "trash"
                            help: qsTr("Delete")
                            onClicked: section.model.askDelete(seriesBlock.row.mode,
                                                               seriesBlock.row.name)
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: ThemeMetrics.spacingS
                        Layout.leftMargin: SettingsWindowTheme.historyDigestIndent
                        visible: seriesBlock.row.renaming && section.model.renameError !== ""
                        text: section.model.renameError
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.warning
                    }
                    // The swatches, opening under the series' line.
                    SettingsDisclosure {
                        Layout.fillWidth: true
                        open: seriesBlock.row.recoloring

                        Item {
                            implicitHeight: swatches.y + swatches.implicitHeight

                            AssistantLabelSwatches {
                                id: swatches

                                x: SettingsWindowTheme.historyDigestIndent
                                y: ThemeMetrics.spacingS
                                size: 16
                                darkSurface: false
                                selection: seriesBlock.row.colorIndex
                                onChose: index => section.model.chooseColor(
                                             seriesBlock.row.mode, seriesBlock.row.name,
                                             index)
                            }
                        }
                    }
                    // What a meeting series still owes, opening under the series' line.
                    SettingsDisclosure {
                        Layout.fillWidth: true
                        open: seriesBlock.row.expanded

                        Item {
                            implicitHeight: digest.y + digest.implicitHeight

                            ColumnLayout {
                                id: digest

                                x: SettingsWindowTheme.historyDigestIndent
                                y: ThemeMetrics.spacingS
                                width: parent.width - x
                                spacing: ThemeMetrics.spacingS

                                Repeater {
                                    model: seriesBlock.shownDigest ? seriesBlock.shownDigest.entries : []

                                    ColumnLayout {
                                        id: entry

                                        required property var modelData

                                        Layout.fillWidth: true
                                        spacing: ThemeMetrics.spacingXxs

                                        Text {
                                            Layout.fillWidth: true
                                            text: entry.modelData.heading
                                            textFormat: Text.PlainText
                                            maximumLineCount: 1
                                            elide: Text.ElideRight
                                            font.pixelSize: ThemeType.fontCaption2
                                            font.weight: Font.DemiBold
                                            color: ThemeColours.textTertiary
                                        }
                                        Repeater {
                                            model: entry.modelData.items

                                            TextEdit {
                                                required property string modelData

                                                Layout.fillWidth: true
                                                text: modelData
                                                textFormat: TextEdit.PlainText
                                                readOnly: true
                                                selectByMouse: true
                                                wrapMode: TextEdit.Wrap
                                                font.pixelSize: ThemeType.fontCaption
                                                color: ThemeColours.textPrimary
                                            }
                                        }
                                    }
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: seriesBlock.shownDigest ? seriesBlock.shownDigest.emptyText : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: ThemeType.fontCaption
                                    color: ThemeColours.textSecondary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    visible: text !== ""
                                    text: seriesBlock.shownDigest ? seriesBlock.shownDigest.readText : ""
                                    textFormat: Text.PlainText
                                    wrapMode: Text.WordWrap
                                    font.pixelSize: ThemeType.fontCaption2
                                    color: ThemeColours.textTertiary
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    QuestionDialog {
        id: deleteQuestion

        visible: section.model.confirmingDelete
        title: qsTr("Delete this label?")
        message: qsTr("The sessions themselves are kept — they just stop belonging to this series.")
        onClosed: section.model.dismissDelete()

        buttons: QuestionDialogButtons {
            PushButton {
                text: qsTr("Cancel")
                onClicked: section.model.dismissDelete()
            }

            PushButton {
                text: qsTr("Delete")
                destructive: true
                onClicked: section.model.confirmDelete()
            }
        }
    }
}
