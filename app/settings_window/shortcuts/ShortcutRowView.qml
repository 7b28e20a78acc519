// One shortcut row: the feature's name with its information button, the caption under it, and at
// the end the well; a switchable row ends in its switch and shows the well only while on; a panel
// row offers to put the action's default back while its shortcut differs from it.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

RowLayout {
    id: row

    required property ShortcutRowModel model

    spacing: SettingsWindowTheme.shortcutRowSpacing
    Layout.fillWidth: true
    Layout.topMargin: SettingsWindowTheme.shortcutRowMargin
    Layout.bottomMargin: SettingsWindowTheme.shortcutRowMargin

    ColumnLayout {
        Layout.fillWidth: true
        spacing: SettingsWindowTheme.shortcutTitleSpacing

        // As wide as the column, with room after the label to grow into: a layout grows no wider
        // than some child of it can, and a row without a caption had none, which left its well
        // right after its label.
        RowLayout {
            Layout.fillWidth: true
            spacing: SettingsWindowTheme.shortcutLabelSpacing

            Text {
                text: row.model.label
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textPrimary
            }
            SymbolToolButton {
                id: infoButton

                visible: row.model.info !== ""
                padding: 0
                Accessible.name: qsTr("About") + " " + row.model.label
                Accessible.onPressAction: infoPopup.open()
                onClicked: infoPopup.open()

                contentItem: SymbolIcon {
                    symbol: "info.circle"
                    size: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }

                SettingsPopover {
                    id: infoPopup

                    y: infoButton.height
                    width: SettingsWindowTheme.infoWidth
                    padding: SettingsWindowTheme.infoPadding

                    // The explanation has the keyboard while it shows, so a screen reader
                    // reads it as it opens.
                    contentItem: Text {
                        focus: true
                        text: row.model.info
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontCallout
                        color: ThemeColours.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        Text {
            Layout.fillWidth: true
            visible: row.model.caption !== ""
            text: row.model.caption
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }
    SymbolToolButton {
        id: restoreButton

        visible: row.model.restorable
        Accessible.name: qsTr("Restore the Default Shortcut")
        Accessible.onPressAction: row.model.restore()
        onClicked: row.model.restore()

        contentItem: SymbolIcon {
            symbol: "arrow.uturn.backward"
            size: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }

        HoverToolTip {
            control: restoreButton
            hovering: restoreButton.hovered
            text: qsTr("Restore the Default Shortcut")
        }
    }
    ShortcutWell {
        visible: row.model.isOn
        model: row.model.well
        name: row.model.label
        rowItem: row
    }
    SettingsSwitch {
        visible: row.model.kind === "toggle"
        checked: row.model.isOn
        Accessible.name: row.model.label
        onToggled: row.model.isOn = checked
    }
}
