// One row of an island settings page, drawn by its kind: a switch with its caption, a pop-up or
// segments, a labelled value or button, a labelled folder, a trailing button (asking first when it
// destroys), a list entry, a text field, a note or labels, a row that opens a page, the pane's
// head, a widget of the Home page (IslandSettingsWidgetRow), or a shortcut as the Shortcut pane
// shows it (its own row, recorder and all). Every act goes back to the page's view model by the
// row's id.
// Qt 6.4's qmllint takes ids used inside this file's components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Loader {
    id: rowLoader

    required property var row
    required property IslandSettingsFormViewModel viewModel
    // While a drop settles: a row the layout moves glides from where it stood to its new place
    // on the drop's spring; one made anew by the drop starts from where the page last saw its id.
    property bool settling: false
    // Where the page's rows were last placed in their sections, by id; the page's own.
    property var places: ({})
    // Where the layout last placed the row.
    property real placedY: 0

    // Something was dropped on a widget row: the text it carries.
    signal dropped(string text)

    transform: Translate {
        id: glide
    }
    Component.onCompleted: {
        const from = rowLoader.places[rowLoader.row.id]
        if (rowLoader.settling && from !== undefined) {
            glide.y = from
            toPlace.restart()
        }
    }
    onYChanged: {
        if (rowLoader.settling) {
            glide.y += rowLoader.placedY - rowLoader.y
            toPlace.restart()
        }
        rowLoader.placedY = rowLoader.y
        if (rowLoader.row.id !== "")
            rowLoader.places[rowLoader.row.id] = rowLoader.y
    }

    NumberAnimation {
        id: toPlace

        target: glide
        property: "y"
        to: 0
        duration: ThemeMotion.spring020.duration
        easing: ThemeMotion.spring020.easing
    }

    sourceComponent: {
        switch (rowLoader.row.kind) {
        case "toggle": return toggleRow
        case "picker": return pickerRow
        case "segmented": return segmentedRow
        case "value": return valueRow
        case "button": return buttonRow
        case "entry": return entryRow
        case "field": return fieldRow
        case "pageLink": return pageLinkRow
        case "hero": return heroRow
        case "widget": return widgetRow
        case "shortcut": return rowLoader.row.shortcutRow ? shortcutRow : valueRow
        case "folder": return folderRow
        }
        return rowLoader.row.detail !== "" ? linkRow
               : rowLoader.row.choices.length > 0 ? labelsRow : noteRow
    }

    // A row's title with its caption under it.
    component Label: ColumnLayout {
        id: label

        property string title
        property string caption

        spacing: ThemeMetrics.spacingXxs

        Text {
            Layout.fillWidth: true
            visible: label.title !== ""
            text: label.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        Text {
            Layout.fillWidth: true
            visible: label.caption !== ""
            text: label.caption
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            color: ThemeColours.textSecondary
        }
    }

    // A value as text, as a warning with its triangle.
    component ValueText: RowLayout {
        id: valueText

        property string text
        property bool attention

        // At the row's end: a layout would otherwise share the row's spare width with the title
        // and leave its text short of the end.
        Layout.fillWidth: false
        spacing: ThemeMetrics.spacingXs
        Accessible.role: Accessible.StaticText
        Accessible.name: valueText.text

        SymbolIcon {
            visible: valueText.attention
            symbol: "exclamationmark.triangle.fill"
            size: ThemeType.fontBody
            color: ThemeColours.warning
        }
        // Beside its sign; a long one wraps.
        Text {
            Layout.maximumWidth: ThemeMetrics.pickerMaxWidth
            text: valueText.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignRight
            font.pixelSize: ThemeType.fontBody
            color: valueText.attention ? ThemeColours.textPrimary : ThemeColours.textSecondary
        }
    }

    Component {
        id: toggleRow

        RowLayout {
            spacing: ThemeMetrics.spacingM
            enabled: rowLoader.row.enabled
            opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

            // A list's colour before its name.
            Rectangle {
                visible: rowLoader.row.tint !== ""
                implicitWidth: 10
                implicitHeight: 10
                radius: width / 2
                color: rowLoader.row.tint === "" ? "transparent" : rowLoader.row.tint
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                title: rowLoader.row.title
                caption: rowLoader.row.caption
            }
            SettingsSwitch {
                checked: rowLoader.row.on
                Accessible.name: rowLoader.row.title
                onToggled: rowLoader.viewModel.toggle(rowLoader.row.id, checked)
            }
        }
    }

    Component {
        id: pickerRow

        RowLayout {
            spacing: ThemeMetrics.spacingM
            enabled: rowLoader.row.enabled
            opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

            Label {
                Layout.fillWidth: true
                title: rowLoader.row.title
            }
            SettingsPicker {
                Layout.preferredWidth: Math.min(implicitWidth, ThemeMetrics.pickerMaxWidth)
                model: rowLoader.row.choices
                currentIndex: rowLoader.row.current
                displayText: currentIndex < 0 ? "" : currentText
                Accessible.name: rowLoader.row.title
                onActivated: index => rowLoader.viewModel.choose(rowLoader.row.id, index)
            }
        }
    }

    Component {
        id: segmentedRow

        RowLayout {
            spacing: ThemeMetrics.spacingM
            enabled: rowLoader.row.enabled

            Label {
                Layout.fillWidth: true
                title: rowLoader.row.title
            }
            SettingsSegments {
                name: rowLoader.row.title
                choices: rowLoader.row.choices
                current: rowLoader.row.current
                onChosen: index => rowLoader.viewModel.choose(rowLoader.row.id, index)
            }
        }
    }

    Component {
        id: valueRow

        // A warning is a sentence that says what to do: it stands under the title, across the
        // row's whole width, rather than squeezed beside it.
        ColumnLayout {
            spacing: ThemeMetrics.spacingXs
            enabled: rowLoader.row.enabled
            opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

            RowLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingM

                Label {
                    Layout.fillWidth: true
                    title: rowLoader.row.title
                    caption: rowLoader.row.caption
                }
                ValueText {
                    Layout.maximumWidth: ThemeMetrics.pickerMaxWidth
                    visible: rowLoader.row.text !== "" && !rowLoader.row.attention
                    text: rowLoader.row.text
                }
                PushButton {
                    visible: rowLoader.row.button !== ""
                    text: rowLoader.row.button
                    Accessible.name: rowLoader.row.button
                    onClicked: rowLoader.viewModel.press(rowLoader.row.id)
                }
            }
            SettingsAttention {
                Layout.fillWidth: true
                visible: rowLoader.row.text !== "" && rowLoader.row.attention
                text: rowLoader.row.text
            }
        }
    }

    Component {
        id: shortcutRow

        ShortcutRowView {
            model: rowLoader.row.shortcutRow
        }
    }

    Component {
        id: buttonRow

        RowLayout {
            Item {
                Layout.fillWidth: true
            }
            PushButton {
                text: rowLoader.row.button
                enabled: rowLoader.row.enabled
                onClicked: rowLoader.viewModel.ask(rowLoader.row.id)
            }
            QuestionDialog {
                id: confirmation

                visible: rowLoader.viewModel.confirming === rowLoader.row.id
                title: rowLoader.row.confirmTitle
                message: rowLoader.row.confirmMessage
                onClosed: rowLoader.viewModel.answer(false)

                buttons: QuestionDialogButtons {
                    PushButton {
                        text: qsTr("Cancel")
                        onClicked: confirmation.close()
                    }

                    PushButton {
                        text: rowLoader.row.confirmAction
                        destructive: true
                        onClicked: rowLoader.viewModel.answer(true)
                    }
                }
            }
        }
    }

    Component {
        id: entryRow

        RowLayout {
            spacing: ThemeMetrics.spacingM

            Image {
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                visible: rowLoader.row.iconFile !== ""
                source: rowLoader.row.iconFile === "" ? "" : "file://" + rowLoader.row.iconFile
                sourceSize.width: 36
                sourceSize.height: 36
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }
            SymbolIcon {
                visible: rowLoader.row.iconFile === ""
                symbol: rowLoader.row.symbol
                size: 18
                color: ThemeColours.textSecondary
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingHairline

                Text {
                    Layout.fillWidth: true
                    text: rowLoader.row.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    visible: rowLoader.row.detail !== ""
                    text: rowLoader.row.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            Text {
                visible: rowLoader.row.text !== ""
                text: rowLoader.row.text
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontBody
                color: ThemeColours.textSecondary
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            PushButton {
                visible: rowLoader.row.button !== ""
                text: rowLoader.row.button
                Accessible.name: rowLoader.row.button + " " + rowLoader.row.title
                onClicked: rowLoader.viewModel.press(rowLoader.row.id)
            }
            SettingsRemoveButton {
                visible: rowLoader.row.on
                enabled: rowLoader.row.enabled
                subject: rowLoader.row.title
                onRemoved: rowLoader.viewModel.remove(rowLoader.row.id)
            }
        }
    }

    Component {
        id: fieldRow

        RowLayout {
            spacing: ThemeMetrics.spacingM
            enabled: rowLoader.row.enabled
            opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

            Label {
                title: rowLoader.row.title
            }
            SettingsTextField {
                id: field

                TextBound.length: TextBound.longest
                Layout.fillWidth: true
                // The name by which the settings window finds the field it was opened to fill.
                objectName: "field:" + rowLoader.row.id
                Accessible.ignored: !field.enabled
                text: rowLoader.row.text
                placeholderText: rowLoader.row.placeholder
                Accessible.name: rowLoader.row.title
                // Return and leaving the field both commit what it holds.
                onAccepted: rowLoader.viewModel.commit(rowLoader.row.id, text)
                onActiveFocusChanged: {
                    if (!activeFocus)
                        rowLoader.viewModel.commit(rowLoader.row.id, text)
                }
            }
            PushButton {
                visible: rowLoader.row.button !== ""
                text: rowLoader.row.button
                onClicked: rowLoader.viewModel.press(rowLoader.row.id)
            }
        }
    }

    Component {
        id: noteRow

        Text {
            text: rowLoader.row.text
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textSecondary
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    // Labels under one another, 4 apart and 2 in above and below, each after the row's symbol.
    Component {
        id: labelsRow

        Column {
            id: labels

            spacing: ThemeMetrics.spacingXs
            topPadding: ThemeMetrics.spacingXxs
            bottomPadding: ThemeMetrics.spacingXxs

            Repeater {
                model: rowLoader.row.choices

                Row {
                    id: phrase

                    required property string modelData

                    spacing: ThemeMetrics.spacingS

                    SymbolIcon {
                        id: quote

                        anchors.verticalCenter: parent.verticalCenter
                        symbol: rowLoader.row.symbol
                        size: ThemeType.fontCallout
                        color: ThemeColours.textSecondary
                        Accessible.ignored: true
                    }
                    Text {
                        width: labels.width - quote.width - phrase.spacing
                        text: phrase.modelData
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontCallout
                        color: ThemeColours.textPrimary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }

    Component {
        id: folderRow

        RowLayout {
            spacing: ThemeMetrics.spacingM
            enabled: rowLoader.row.enabled
            opacity: enabled ? 1 : ThemeMetrics.disabledOpacity

            Label {
                Layout.fillWidth: true
                title: rowLoader.row.title
            }
            // As wide as what it shows, up to a picker's width, where its name is cut.
            SettingsFolderControl {
                Layout.fillWidth: false
                Layout.maximumWidth: ThemeMetrics.pickerMaxWidth
                folderName: rowLoader.row.text
                icon: rowLoader.row.iconFile
                onChoose: rowLoader.viewModel.press(rowLoader.row.id)
            }
        }
    }

    Component {
        id: linkRow

        LinkText {
            text: rowLoader.row.text
            wrapMode: Text.WordWrap
            font.pixelSize: ThemeType.fontCaption
            onActivated: rowLoader.viewModel.press(rowLoader.row.id)
        }
    }

    Component {
        id: pageLinkRow

        ItemDelegate {
            id: link

            padding: ThemeMetrics.spacingXs
            // Tab reaches the row (a click does not focus it), where a frame shows it;
            // Space, Return or Enter then press it. Down and Up go on to the row of a page
            // after or before it, as in a list, where they scrolled the page under the row.
            readonly property bool opensPage: true

            function isPageRow(item) {
                return item !== null && item.opensPage === true
            }
            function stepTo(forward) {
                const next = link.nextItemInFocusChain(forward)
                if (next !== link && link.isPageRow(next))
                    next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
            }

            focusPolicy: Qt.TabFocus
            Keys.onDownPressed: link.stepTo(true)
            Keys.onUpPressed: link.stepTo(false)
            Accessible.role: Accessible.Link
            Accessible.name: rowLoader.row.text === "" ? rowLoader.row.title
                                                        : rowLoader.row.title + ", " + rowLoader.row.text
            Accessible.onPressAction: rowLoader.viewModel.press(rowLoader.row.id)
            onClicked: rowLoader.viewModel.press(rowLoader.row.id)
            Keys.onReturnPressed: rowLoader.viewModel.press(rowLoader.row.id)
            Keys.onEnterPressed: rowLoader.viewModel.press(rowLoader.row.id)

            FocusFrame {
                inside: true
                cornerRadius: ThemeMetrics.radiusSmall
            }

            background: Rectangle {
                radius: ThemeMetrics.radiusSmall
                color: link.hovered ? ThemeColours.hoverFill : "transparent"
            }
            contentItem: RowLayout {
                spacing: ThemeMetrics.spacingM

                IslandSettingsRowTile {
                    symbol: rowLoader.row.symbol
                    color: rowLoader.row.tint
                }
                Text {
                    text: rowLoader.row.title
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: ThemeMetrics.spacingM
                }
                ValueText {
                    visible: rowLoader.row.text !== ""
                    text: rowLoader.row.text
                    attention: rowLoader.row.attention
                }
                SymbolIcon {
                    symbol: "chevron.forward"
                    size: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
        }
    }

    Component {
        id: heroRow

        RowLayout {
            spacing: ThemeMetrics.spacingXl

            IslandSettingsRowTile {
                symbol: rowLoader.row.symbol
                color: rowLoader.row.tint
                side: 36
                radius: ThemeMetrics.radiusTile
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: ThemeMetrics.spacingXxs

                Text {
                    text: rowLoader.row.title
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontBody
                    font.weight: Font.DemiBold
                    color: ThemeColours.textPrimary
                }
                Text {
                    Layout.fillWidth: true
                    text: rowLoader.row.caption
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontCaption
                    color: ThemeColours.textSecondary
                }
            }
            PushButton {
                text: rowLoader.row.button
                onClicked: rowLoader.viewModel.press(rowLoader.row.id)
            }
        }
    }

    Component {
        id: widgetRow

        IslandSettingsWidgetRow {
            row: rowLoader.row
            viewModel: rowLoader.viewModel
            onDropped: text => rowLoader.dropped(text)
        }
    }
}
