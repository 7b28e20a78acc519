// A shortcut's well: its key caps with a warning mark when something is wrong, and under its row,
// once clicked, the editor: the caption, the trigger picker, the recorder or the modifier controls,
// and the availability badge. Every change is stored at once; closing the editor keeps it.
// The editor's content carries ids, which its width reads, and so is made at once, not deferred.
// qmllint disable unqualified
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

T.AbstractButton {
    id: well

    required property ShortcutWellModel model
    // The feature's name, which the well's accessible name carries.
    property string name
    // The row the well ends (its parent), whose bottom the editor opens below, so that it covers
    // none of the row's own texts; none: below the well itself.
    property Item rowItem: null

    implicitWidth: wellRow.implicitWidth
    implicitHeight: wellRow.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1 Shortcut").arg(well.name)
    // A click opens the editor, or closes it when it is open.
    Accessible.onPressAction: well.model.editing = !well.model.editing
    onClicked: well.model.editing = !well.model.editing

    function takeTheKeyboardBack() {
        const shown = well.Window.window
        const focused = shown ? shown.activeFocusItem : null
        if (shown && (!focused || !focused.visible || focused === shown.contentItem))
            well.forceActiveFocus(Qt.TabFocusReason)
    }

    // Only where Tab (or the editor's closing) gave it the focus: a click opens the editor.
    FocusFrame {
        visible: well.visualFocus
        cornerRadius: ThemeMetrics.radiusSmall
    }

    Row {
        id: wellRow

        spacing: SettingsWindowTheme.wellSpacing

        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: well.model.warns
            symbol: "exclamationmark.triangle.fill"
            size: ThemeType.fontCaption
            color: ThemeColours.warning
        }
        KeycapView {
            anchors.verticalCenter: parent.verticalCenter
            caps: well.model.caps
            spoken: well.model.text
        }
        SymbolIcon {
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.up.chevron.down"
            size: ThemeType.fontCaption2
            color: ThemeColours.textSecondary
        }
    }

    SettingsPopover {
        id: editor

        y: (well.rowItem ? well.rowItem.height - well.y : well.height) + ThemeMetrics.spacingXs
        x: well.width - width
        // As wide as the theme has it, wider where the trigger's choices or the recorder's row
        // need more (the languages that run longer than English).
        width: Math.max(SettingsWindowTheme.editorWidth,
                        (modeChoices.visible ? modeChoices.implicitWidth : 0) + leftPadding
                        + rightPadding,
                        (keysRow.visible ? keysRow.implicitWidth : 0) + leftPadding
                        + rightPadding)
        padding: SettingsWindowTheme.editorPadding
        visible: well.model.editing
        // The editor takes the keyboard while open, so that Tab walks its controls; closed, it
        // gives the keyboard back to the well unless another control has taken it.
        focus: true
        closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
        onClosed: {
            well.model.editing = false
            // After the popup has let go of the keyboard, and a press outside has reached its
            // control.
            Qt.callLater(well.takeTheKeyboardBack) // qmllint disable type
        }

        contentItem: ColumnLayout {
            spacing: SettingsWindowTheme.editorSpacing

            Text {
                Layout.fillWidth: true
                text: well.model.caption
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: ThemeType.fontCaption
                color: ThemeColours.textSecondary
            }
            SettingsSegments {
                id: modeChoices

                visible: well.model.modeTitles.length > 1
                name: qsTr("Trigger")
                choices: well.model.modeTitles
                current: well.model.modeIndex
                onChosen: index => well.model.chooseMode(index)
            }
            RowLayout {
                id: keysRow

                Layout.fillWidth: true
                visible: well.model.recordsKeys

                Text {
                    text: qsTr("Shortcut")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
                Item {
                    Layout.fillWidth: true
                }
                ShortcutRecorderButton {
                    capturing: well.model.capturingKeys
                    caps: well.model.caps
                    spoken: well.model.text
                    prompt: qsTr("Press keys…")
                    onToggled: well.model.toggleKeyCapture()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                visible: !well.model.recordsKeys
                spacing: SettingsWindowTheme.modifierRowSpacing

                RowLayout {
                    Layout.fillWidth: true

                    Text {
                        text: qsTr("Modifier")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    ShortcutRecorderButton {
                        capturing: well.model.capturingModifier
                        caps: [well.model.modifierCap]
                        spoken: well.model.modifierCap
                        prompt: qsTr("Press a modifier key…")
                        onToggled: well.model.toggleModifierCapture()
                    }
                }
                SettingsSwitch {
                    text: qsTr("Trigger on Either Side")
                    checked: well.model.eitherSide
                    Accessible.name: qsTr("Trigger on Either Side")
                    onToggled: well.model.eitherSide = checked
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXs
                Accessible.role: Accessible.StaticText
                Accessible.name: well.model.badgeText

                SymbolIcon {
                    symbol: well.model.badgeSymbol
                    size: ThemeType.fontCaption
                    color: well.model.badgeTone === "warning" ? ThemeColours.warning
                           : well.model.badgeTone === "success" ? ThemeColours.success
                                                                 : ThemeColours.textSecondary
                }
                Text {
                    Layout.fillWidth: true
                    text: well.model.badgeText
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: well.model.badgeTone === "warning" ? ThemeColours.warning
                           : well.model.badgeTone === "success" ? ThemeColours.success
                                                                 : ThemeColours.textSecondary
                }
            }
        }
    }
}
