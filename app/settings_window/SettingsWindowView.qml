// The settings window: the search field and the list of panes (or what a search found) on the
// leading side; beside it the chosen pane or page under a bar with Back and its title.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.App
import Korvane.Ui

Rectangle {
    id: window

    required property SettingsWindowViewModel viewModel

    implicitWidth: 755
    implicitHeight: 620
    color: ThemeColours.windowBackground

    // Back pops one page; at a pane's root it does nothing.
    Shortcut {
        sequence: "Ctrl+["
        enabled: window.viewModel.canGoBack
        onActivated: window.viewModel.back()
    }
    // Tab through a pane taller than the window scrolls it along.
    FocusInSight {}
    // The window opens with the keyboard on its first control, the search field: a screen reader
    // heard nothing have it, and the first Tab went to the field.
    Component.onCompleted: searchField.forceActiveFocus(Qt.OtherFocusReason)

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        // The line between the sidebar and the detail, which the pointer takes a few pixels
        // either side of it: dragging it widens or narrows the sidebar within its bounds.
        handle: Rectangle {
            id: divider

            implicitWidth: ThemeMetrics.spacingHairline
            color: ThemeColours.separator
            containmentMask: Item {
                x: (divider.width - width) / 2
                width: SettingsWindowTheme.settingsSidebarGrabWidth
                height: divider.height
            }

            HoverHandler {
                cursorShape: Qt.SplitHCursor
            }
        }

        // The sidebar keeps the width it was given whatever the pane or page beside it asks for:
        // a page wider than the detail's share took it from the sidebar, which changed width
        // between pages. Only the user's drag of the line changes it.
        ColumnLayout {
            id: sidebar

            SplitView.minimumWidth: SettingsWindowTheme.settingsSidebarMinWidth
            SplitView.preferredWidth: SettingsWindowTheme.settingsSidebarWidth
            SplitView.maximumWidth: SettingsWindowTheme.settingsSidebarMaxWidth
            spacing: ThemeMetrics.spacingXs

            Rectangle {
                id: searchBox

                Layout.fillWidth: true
                Layout.leftMargin: ThemeMetrics.spacingL
                Layout.rightMargin: ThemeMetrics.spacingL
                Layout.topMargin: ThemeMetrics.spacingL
                implicitHeight: searchRow.implicitHeight + 2 * SettingsWindowTheme.settingsSearchPaddingY
                radius: SettingsWindowTheme.settingsSearchRadius
                color: SettingsWindowTheme.settingsSearchFill

                // The field draws no background of its own: the box around it shows that it has
                // the keyboard, as every other field's frame does.
                FocusFrame {
                    visible: searchField.activeFocus
                    cornerRadius: searchBox.radius
                }

                RowLayout {
                    id: searchRow

                    anchors.fill: parent
                    anchors.leftMargin: SettingsWindowTheme.settingsSearchPaddingX
                    anchors.rightMargin: SettingsWindowTheme.settingsSearchPaddingX
                    spacing: SettingsWindowTheme.settingsSearchSpacing

                    SymbolIcon {
                        symbol: "magnifyingglass"
                        size: SettingsWindowTheme.settingsSearchGlyph
                        color: ThemeColours.textSecondary
                    }
                    TextField {
                        id: searchField

                        TextBound.length: TextBound.longest
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search")
                        text: window.viewModel.query
                        font.pixelSize: ThemeType.fontCallout
                        background: null
                        leftPadding: 0
                        rightPadding: 0
                        topPadding: 0
                        bottomPadding: 0
                        Accessible.name: qsTr("Search")
                        onTextEdited: window.viewModel.query = text
                        // Down goes on to the panes or what the search found.
                        Keys.onDownPressed: paneList.forceActiveFocus(Qt.TabFocusReason)
                    }
                    ToolButton {
                        visible: window.viewModel.query !== ""
                        flat: true
                        padding: 0
                        Accessible.name: qsTr("Clear")
                        Accessible.onPressAction: window.viewModel.query = ""
                        onClicked: window.viewModel.query = ""

                        contentItem: SymbolIcon {
                            symbol: "xmark.circle.fill"
                            size: SettingsWindowTheme.settingsSearchGlyph
                            color: ThemeColours.textSecondary
                        }
                    }
                }
            }
            ListView {
                id: paneList

                // Qt's unseen highlight jumps: its glide kept the window drawing.
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                leftMargin: ThemeMetrics.spacingM
                rightMargin: ThemeMetrics.spacingM
                topMargin: ThemeMetrics.spacingXs
                spacing: ThemeMetrics.spacingXxs
                clip: true
                // By count, so that the rows stay as the choice moves: rows made anew for each
                // choice gave the keyboard to the first of them (General) and then to the one the
                // arrows moved to, and a screen reader announced both.
                model: window.viewModel.rows.length
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Settings")

                // The keyboard's row: the list takes the focus from Tab, starting on the chosen
                // row; Up and Down choose the row before or after, Return or Space the one under
                // the focus (a search result not yet chosen). A frame shows it while focused.
                property int keyRow: 0
                readonly property var noRow: ({"title": "", "symbol": "", "tint": "transparent",
                                               "hintPage": "", "hint": "", "selected": false})

                function chosenRow() {
                    const rows = window.viewModel.rows
                    for (let row = 0; row < rows.length; ++row) {
                        if (rows[row].selected)
                            return row
                    }
                    return 0
                }
                function chooseKeyRow(row) {
                    if (count === 0)
                        return
                    keyRow = Math.max(0, Math.min(count - 1, row))
                    positionViewAtIndex(keyRow, ListView.Contain)
                    window.viewModel.chooseRow(keyRow)
                    // The keyboard's row is the current one, which has the focus, so that
                    // assistive tools hear the row the arrows moved to.
                    currentIndex = keyRow
                }

                activeFocusOnTab: true
                onActiveFocusChanged: {
                    if (activeFocus) {
                        keyRow = chosenRow()
                        currentIndex = keyRow
                    }
                }
                onCountChanged: {
                    keyRow = Math.min(keyRow, Math.max(0, count - 1))
                    currentIndex = keyRow
                }
                Keys.onUpPressed: chooseKeyRow(keyRow - 1)
                Keys.onDownPressed: chooseKeyRow(keyRow + 1)
                Keys.onReturnPressed: chooseKeyRow(keyRow)
                Keys.onEnterPressed: chooseKeyRow(keyRow)
                Keys.onSpacePressed: chooseKeyRow(keyRow)

                delegate: ItemDelegate {
                    id: paneRow

                    required property int index
                    // A row the list lets go of as a search finds fewer reads as none.
                    readonly property var modelData: window.viewModel.rows[paneRow.index]
                                                     ?? paneList.noRow

                    width: ListView.view.width - ListView.view.leftMargin - ListView.view.rightMargin
                    highlighted: paneRow.modelData.selected
                    topPadding: ThemeMetrics.spacingXs
                    bottomPadding: ThemeMetrics.spacingXs
                    Accessible.name: [paneRow.modelData.title, paneRow.modelData.hintPage,
                                      paneRow.modelData.hint].filter(part => part !== "").join(", ")
                    Accessible.selected: paneRow.highlighted
                    Accessible.onPressAction: window.viewModel.chooseRow(paneRow.index)
                    onClicked: window.viewModel.chooseRow(paneRow.index)

                    background: Rectangle {
                        radius: ThemeMetrics.radiusSmall
                        color: paneRow.highlighted ? ThemeColours.activeRowFill
                                                   : paneRow.hovered ? ThemeColours.hoverFill : "transparent"
                        border.width: paneList.activeFocus && paneList.keyRow === paneRow.index
                                      ? ThemeMetrics.spacingHairline : 0
                        border.color: ThemeColours.activeFill
                    }
                    contentItem: RowLayout {
                        spacing: SettingsWindowTheme.settingsSidebarRowSpacing

                        SettingsTile {
                            symbol: paneRow.modelData.symbol
                            tint: paneRow.modelData.tint
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: SettingsWindowTheme.settingsHintLineSpacing

                            Text {
                                Layout.fillWidth: true
                                text: paneRow.modelData.title
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                font.pixelSize: ThemeType.fontBody
                                color: ThemeColours.textPrimary
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                visible: paneRow.modelData.hint !== ""
                                spacing: SettingsWindowTheme.settingsHintSpacing

                                Text {
                                    visible: paneRow.modelData.hintPage !== ""
                                    text: paneRow.modelData.hintPage
                                    textFormat: Text.PlainText
                                    font.pixelSize: ThemeType.fontCaption2
                                    color: ThemeColours.textSecondary
                                }
                                SymbolIcon {
                                    visible: paneRow.modelData.hintPage !== ""
                                    symbol: "chevron.forward"
                                    size: SettingsWindowTheme.settingsHintChevron
                                    color: ThemeColours.textSecondary
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: paneRow.modelData.hint
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    font.pixelSize: ThemeType.fontCaption2
                                    color: ThemeColours.textSecondary
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    anchors.centerIn: parent
                    visible: window.viewModel.noResults
                    spacing: ThemeMetrics.spacingXs

                    SymbolIcon {
                        Layout.alignment: Qt.AlignHCenter
                        symbol: "magnifyingglass"
                        size: ThemeType.fontBody
                        color: ThemeColours.textTertiary
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("No Results")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCaption
                        color: ThemeColours.textSecondary
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
        ColumnLayout {
            SplitView.fillWidth: true
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: ThemeMetrics.spacingM
                spacing: ThemeMetrics.spacingM

                ToolButton {
                    id: backButton

                    enabled: window.viewModel.canGoBack
                    flat: true
                    Accessible.name: qsTr("Back")
                    Accessible.onPressAction: window.viewModel.back()
                    onClicked: window.viewModel.back()

                    contentItem: SymbolIcon {
                        symbol: "chevron.left"
                        size: ThemeType.fontBody
                        color: ThemeColours.textPrimary
                        opacity: parent.enabled ? 1 : 0.35
                    }

                    HoverToolTip {
                        control: backButton
                        hovering: backButton.hovered
                        text: qsTr("Back")
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: window.viewModel.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: ThemeType.fontTitle3
                    font.weight: Font.DemiBold
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.preferredHeight: ThemeMetrics.spacingHairline
                color: ThemeColours.separator
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.margins: ThemeMetrics.spacingXl
                visible: window.viewModel.missingNotice !== ""
                spacing: ThemeMetrics.spacingM

                SymbolIcon {
                    symbol: "info.circle"
                    size: ThemeType.fontBody
                    color: ThemeColours.textSecondary
                }
                Text {
                    Layout.fillWidth: true
                    text: window.viewModel.missingNotice
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: ThemeType.fontBody
                    color: ThemeColours.textPrimary
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: window.viewModel.missingNotice !== ""
            }
            Loader {
                id: pageLoader

                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: window.viewModel.missingNotice === ""

                function load() {
                    if (window.viewModel.page)
                        setSource(window.viewModel.pageSource, {"viewModel": window.viewModel.page})
                    else
                        source = ""
                }

                // Where the keyboard was on each page a deeper one was opened from: its title,
                // and the place of its control in the order Tab walks the page. Back returns the
                // keyboard there, to the row that opened the page left.
                property var returnPlaces: []
                // The page shown: how deep it lies and its title.
                property int shownDepth: 0
                property string shownTitle

                // The place of `target` among the page's controls in Tab's order; -1 when it is
                // none of them.
                function placeOf(target) {
                    let item = pageLoader
                    for (let place = 0; place < 1000; ++place) {
                        item = item.nextItemInFocusChain(true)
                        if (!item || !pageLoader.holds(item))
                            return -1
                        if (item === target)
                            return place
                    }
                    return -1
                }
                function controlAt(place) {
                    let item = pageLoader
                    for (let step = 0; step <= place; ++step) {
                        item = item.nextItemInFocusChain(true)
                        if (!item || !pageLoader.holds(item))
                            return null
                    }
                    return item
                }
                function holds(item) {
                    for (let ancestor = item; ancestor; ancestor = ancestor.parent) {
                        if (ancestor === pageLoader)
                            return true
                    }
                    return false
                }
                function rememberThePlace() {
                    const shown = window.Window.window
                    const focused = shown ? shown.activeFocusItem : null
                    pageLoader.returnPlaces[pageLoader.shownDepth] = {
                        "title": pageLoader.shownTitle,
                        "place": focused ? pageLoader.placeOf(focused) : -1
                    }
                }
                // Back gives the keyboard to the control that opened the page it left, where
                // that page is the one shown again; true when it did.
                function returnTheKeyboard() {
                    const back = pageLoader.returnPlaces[window.viewModel.depth]
                    if (!back || back.title !== window.viewModel.title || back.place < 0)
                        return false
                    const control = pageLoader.controlAt(back.place)
                    if (!control)
                        return false
                    control.forceActiveFocus(Qt.TabFocusReason)
                    return true
                }
                // A row that opened this page, or the page Back left, went with the focus: the
                // keyboard goes on to Back (at a pane's root, to its first control) rather than
                // nowhere.
                function keepTheKeyboard() {
                    const shown = window.Window.window
                    const focused = shown ? shown.activeFocusItem : null
                    // The gone page's focus falls back to the loader itself.
                    if (!shown || (focused && focused.visible && focused !== shown.contentItem
                                   && focused !== pageLoader))
                        return
                    if (backButton.enabled)
                        backButton.forceActiveFocus(Qt.TabFocusReason)
                    else
                        pageLoader.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
                }

                // The window was opened to fill a field of the page: the field (a control
                // named "field:" and its row's id) takes the keyboard, where the page has it and
                // it can be typed in.
                function giveTheKeyboardTo(field) {
                    const name = "field:" + field
                    let item = pageLoader
                    for (let step = 0; step < 1000; ++step) {
                        item = item.nextItemInFocusChain(true)
                        if (!item || !pageLoader.holds(item))
                            return
                        if (item.objectName === name) {
                            item.forceActiveFocus(Qt.TabFocusReason)
                            return
                        }
                    }
                }

                Component.onCompleted: {
                    load()
                    shownDepth = window.viewModel.depth
                    shownTitle = window.viewModel.title
                }

                Connections {
                    target: window.viewModel

                    function onPageChanged() {
                        const depth = window.viewModel.depth
                        const returning = depth < pageLoader.shownDepth
                        if (depth > pageLoader.shownDepth)
                            pageLoader.rememberThePlace()
                        pageLoader.load()
                        pageLoader.shownDepth = depth
                        pageLoader.shownTitle = window.viewModel.title
                        if (!returning || !pageLoader.returnTheKeyboard())
                            pageLoader.keepTheKeyboard()
                    }
                    function onFieldAsked(field) {
                        pageLoader.giveTheKeyboardTo(field)
                    }
                }
            }
        }
    }
}
