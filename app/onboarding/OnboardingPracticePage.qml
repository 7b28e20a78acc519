// The practice step: chips of the exercises (a check mark on those done), the user's keys for the
// current one with its instruction and what the dictation is doing, the language to translate to,
// and the editor the dictation types into, or, for an exercise that needs the AI model while it is
// not there, a block offering it, and "Change Shortcut…", which opens the exercise's shortcut row
// above it. The editor is the program's own text item, so a dictation started with the real
// shortcut lands in it.
// Qt 6.4's qmllint takes ids used inside this file's delegates for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Korvane.App
import Korvane.Island
import Korvane.Ui

// A focus scope, so that the editor keeps the keyboard it is given as the stack places the page:
// on a plain item the keyboard stayed with the page itself, which assistive tools heard as the
// unnamed stack of pages.
FocusScope {
    id: page

    required property OnboardingViewModel viewModel
    readonly property OnboardingPracticeViewModel practice: page.viewModel.practice
    readonly property color tint: ThemeColourRoles.onboardingTint(page.practice.tint)

    Component.onCompleted: page.practice.shown()
    // The page is made before the stack places it in the window, where a focus asked for then
    // does not reach the window; once the page is in place the editor takes the keyboard, so a
    // dictation started straight away lands in it. A control the user has tabbed to while the
    // page slid in (of the page or the footer) keeps it.
    property Item focusAsPageCame: null
    T.StackView.onActivating: page.focusAsPageCame = page.Window.activeFocusItem
    T.StackView.onActivated: {
        const focused = page.Window.activeFocusItem
        const movedByUser = focused !== null && focused !== page.focusAsPageCame
                            && focused !== page && focused.activeFocusOnTab
        page.focusAsPageCame = null
        if (!movedByUser)
            page.takeKeyboard()
    }

    // The editor takes the keyboard while the exercise offers it. An exercise that waits for the
    // AI model shows no editor, and the block's action takes the keyboard in its place, or the
    // keyboard stays where it is: the hidden editor took the next dictation's words, and the
    // exercise counted as done.
    function takeKeyboard() {
        if (page.practice.available)
            editor.forceActiveFocus()
        else if (!page.practice.aiWorking && page.practice.aiActionTitle !== "")
            aiAction.forceActiveFocus()
    }

    Connections {
        target: page.practice

        function onResetRequested(selectAll) {
            if (!editor)
                return
            // The editor takes the keyboard, so that the exercise's dictation lands in it. A chip
            // chosen from the keyboard keeps it where the exercise shows no editor (it needs the
            // AI model), but the hidden editor never does: it took the typed keys.
            if (page.practice.available || editor.activeFocus)
                page.takeKeyboard()
            editor.text = page.practice.text
            if (selectAll)
                editor.selectAll()
        }
    }

    ColumnLayout {
        x: OnboardingTheme.setupSide
        y: OnboardingTheme.setupTop
        width: page.width - 2 * OnboardingTheme.setupSide
        spacing: 0

        OnboardingPageHeader {
            Layout.fillWidth: true
            Layout.bottomMargin: OnboardingTheme.headerBottom
            symbol: page.viewModel.pageSymbol
            tint: page.viewModel.pageTint
            title: page.viewModel.pageTitle
            subtitle: page.viewModel.pageSubtitle
        }
        Row {
            spacing: ThemeMetrics.spacingM

            // One chip per exercise, kept as the exercises change: a chip made anew for each
            // choice took the keyboard of the one chosen from the keys with it.
            Repeater {
                model: page.practice.chipModel

                Rectangle {
                    id: chip

                    required property var row
                    // The chip's fields, as the model's row holds them.
                    readonly property var modelData: chip.row
                    readonly property color chipTint: ThemeColourRoles.onboardingTint(chip.modelData.tint)

                    width: chipRow.implicitWidth + 2 * ThemeMetrics.spacingXl
                    height: OnboardingTheme.chipHeight
                    radius: height / 2
                    color: chip.modelData.current
                           ? chip.chipTint
                           : ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.chipFillOpacity)
                    Accessible.role: Accessible.Button
                    Accessible.name: chip.modelData.title
                    // The current exercise reads as chosen, so a screen reader tells which it is.
                    Accessible.checkable: true
                    Accessible.checked: chip.modelData.current
                    Accessible.onPressAction: page.practice.choose(chip.modelData.id)
                    activeFocusOnTab: true
                    Keys.onSpacePressed: page.practice.choose(chip.modelData.id)

                    FocusFrame {
                        darkSurface: OnboardingTheme.dark
                        cornerRadius: chip.radius
                    }

                    Row {
                        id: chipRow

                        anchors.centerIn: parent
                        spacing: OnboardingTheme.keyActionSpacing

                        SymbolIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            symbol: chip.modelData.symbol
                            size: ThemeType.fontBody
                            weight: Font.DemiBold
                            color: chip.modelData.current ? ThemeColours.onAccent : chip.chipTint
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: chip.modelData.title
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            font.weight: Font.DemiBold
                            color: chip.modelData.current ? ThemeColours.onAccent : OnboardingTheme.textPrimary
                        }
                        // Done once: the check mark grows from almost nothing as it fades in,
                        // on the page's spring.
                        SymbolIcon {
                            id: check

                            anchors.verticalCenter: parent.verticalCenter
                            visible: opacity > 0
                            enabled: chip.modelData.practiced
                            opacity: chip.modelData.practiced ? 1 : 0
                            scale: chip.modelData.practiced ? 1 : OnboardingTheme.chipCheckFromScale
                            symbol: "checkmark"
                            size: ThemeType.fontCaption
                            weight: Font.Black
                            color: chip.modelData.current ? ThemeColours.onAccent : ThemeColours.success

                            Behavior on opacity {
                                NumberAnimation {
                                    duration: ThemeMotion.onboardingPracticeSpring.duration
                                    easing: ThemeMotion.onboardingPracticeSpring.easing
                                }
                            }
                            Behavior on scale {
                                NumberAnimation {
                                    duration: ThemeMotion.onboardingPracticeSpring.duration
                                    easing: ThemeMotion.onboardingPracticeSpring.easing
                                }
                            }
                        }
                    }
                    TapHandler {
                        onTapped: page.practice.choose(chip.modelData.id)
                    }
                }
            }
        }
        Rectangle {
            id: card

            Layout.fillWidth: true
            Layout.topMargin: OnboardingTheme.cardInset
            implicitHeight: cardColumn.implicitHeight + 2 * OnboardingTheme.cardInset
            radius: OnboardingTheme.cardRadius
            color: ThemeColours.withAlpha(OnboardingTheme.textPrimary, OnboardingTheme.cardFillOpacity)

            ColumnLayout {
                id: cardColumn

                x: OnboardingTheme.cardInset
                y: OnboardingTheme.cardInset
                width: card.width - 2 * OnboardingTheme.cardInset
                spacing: ThemeMetrics.spacingXl

                RowLayout {
                    Layout.fillWidth: true
                    spacing: ThemeMetrics.spacingXl

                    // The keys as the Shortcut pane draws them.
                    KeycapView {
                        dark: OnboardingTheme.dark
                        caps: page.practice.keycaps
                        spoken: page.practice.keysText
                    }
                    Text {
                        Layout.fillWidth: true
                        text: page.practice.instruction
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        font.pixelSize: ThemeType.fontBody
                        color: OnboardingTheme.textPrimary
                    }
                    // The dictation's status as the shared indicator tells it: the voice bars
                    // follow the microphone while it listens, the dots pulse while it works. The
                    // two stand in one place and cross-fade on the page's spring.
                    Item {
                        visible: implicitWidth > 0
                        implicitWidth: Math.max(listening.opacity > 0 ? listening.implicitWidth : 0,
                                                working.opacity > 0 ? working.implicitWidth : 0)
                        implicitHeight: Math.max(listening.implicitHeight, working.implicitHeight)

                        Row {
                            id: listening

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: opacity > 0
                            enabled: page.practice.status === OnboardingPracticeViewModel.Listening
                            opacity: enabled ? 1 : 0
                            spacing: OnboardingTheme.practiceStatusSpacing

                            Behavior on opacity {
                                NumberAnimation {
                                    duration: ThemeMotion.onboardingPracticeSpring.duration
                                    easing: ThemeMotion.onboardingPracticeSpring.easing
                                }
                            }

                            IslandVoiceBars {
                                anchors.verticalCenter: parent.verticalCenter
                                tint: page.tint
                                count: OnboardingTheme.practiceBarCount
                                tallest: OnboardingTheme.practiceBarsTallest
                                recorder: page.practice.recorder
                                reduceMotion: page.viewModel.reduceMotion
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Listening…")
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCallout
                                color: OnboardingTheme.textSecondary
                            }
                        }
                        IslandThinkingDots {
                            id: working

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: opacity > 0
                            enabled: page.practice.status === OnboardingPracticeViewModel.Working
                            opacity: enabled ? 1 : 0
                            tint: page.tint
                            diameter: OnboardingTheme.practiceDot
                            reduceMotion: page.viewModel.reduceMotion

                            Behavior on opacity {
                                NumberAnimation {
                                    duration: ThemeMotion.onboardingPracticeSpring.duration
                                    easing: ThemeMotion.onboardingPracticeSpring.easing
                                }
                            }
                        }
                    }
                }
                RowLayout {
                    visible: page.practice.showsLanguage
                    spacing: ThemeMetrics.spacingM

                    Text {
                        text: qsTr("Translate to")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        color: OnboardingTheme.textSecondary
                    }
                    // The settings window's own drop-down, as the Translation page offers the
                    // same choice.
                    SettingsPicker {
                        Layout.preferredWidth: OnboardingTheme.languageWidth
                        model: page.practice.languages
                        currentIndex: page.practice.languageIndex
                        Accessible.name: qsTr("Translate to")
                        onActivated: index => page.practice.languageIndex = index
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    visible: page.practice.available
                    implicitHeight: OnboardingTheme.editorHeight
                    radius: ThemeMetrics.radiusMedium
                    color: OnboardingTheme.editorFill
                    border.color: page.practice.done
                                  ? ThemeColours.withAlpha(ThemeColours.success, OnboardingTheme.editorDoneEdgeOpacity)
                                  : OnboardingTheme.separator
                    border.width: page.practice.done ? OnboardingTheme.editorDoneEdge : ThemeMetrics.spacingHairline

                    ScrollArea {
                        anchors.fill: parent
                        anchors.margins: ThemeMetrics.spacingL
                        // Only the editor it scrolls is there for a screen reader: the area, a
                        // focus scope, read as an unnamed pane with the keyboard.
                        Accessible.ignored: true

                        T.TextArea {
                            id: editor

                            TextBound.length: TextBound.longest
                            implicitWidth: contentWidth + leftPadding + rightPadding
                            implicitHeight: contentHeight + topPadding + bottomPadding
                            padding: ThemeMetrics.spacingS
                            leftPadding: ThemeMetrics.spacingL
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: OnboardingTheme.rowTitleFont
                            color: OnboardingTheme.textPrimary
                            selectionColor: editor.palette.highlight
                            selectedTextColor: editor.palette.highlightedText
                            Accessible.name: qsTr("Practice Editor")
                            onTextChanged: page.practice.text = editor.text
                        }
                    }
                    SymbolToolButton {
                        id: tryAgain

                        anchors.top: parent.top
                        anchors.right: parent.right
                        visible: page.practice.tryAgainShown
                        Accessible.name: qsTr("Try Again")
                        Accessible.onPressAction: tryAgain.clicked()
                        onClicked: page.practice.tryAgain()

                        contentItem: SymbolIcon {
                            symbol: "arrow.counterclockwise"
                            size: ThemeType.fontBody
                            color: OnboardingTheme.textSecondary
                        }

                        HoverToolTip {
                            control: tryAgain
                            hovering: tryAgain.hovered
                            text: qsTr("Try Again")
                        }
                    }
                }
                Rectangle {
                    Layout.fillWidth: true
                    visible: !page.practice.available
                    implicitHeight: OnboardingTheme.editorHeight
                    radius: ThemeMetrics.radiusMedium
                    color: "transparent"
                    border.color: OnboardingTheme.separator
                    border.width: ThemeMetrics.spacingHairline

                    ColumnLayout {
                        anchors.centerIn: parent
                        spacing: ThemeMetrics.spacingL

                        SymbolIcon {
                            Layout.alignment: Qt.AlignHCenter
                            symbol: "sparkles"
                            size: OnboardingTheme.headerSymbol
                            weight: Font.DemiBold
                            color: ThemeColourRoles.onboardingTint(OnboardingColourRole.Pink)
                        }
                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: qsTr("This one needs the AI model.")
                            textFormat: Text.PlainText
                            font.pixelSize: ThemeType.fontBody
                            font.weight: Font.Medium
                            color: OnboardingTheme.textPrimary
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            spacing: ThemeMetrics.spacingM

                            Text {
                                visible: page.practice.aiNote !== ""
                                text: page.practice.aiNote
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCallout
                                color: OnboardingTheme.textSecondary
                                Accessible.role: Accessible.StaticText
                                Accessible.name: text
                            }
                            ProgressLine {
                                visible: page.practice.aiWorking
                                Layout.preferredWidth: OnboardingTheme.rowProgressWidth
                                value: page.practice.aiFraction
                                Accessible.name: qsTr("AI Model")
                            }
                            PushButton {
                                id: aiAction

                                visible: !page.practice.aiWorking && page.practice.aiActionTitle !== ""
                                text: page.practice.aiActionTitle
                                onClicked: page.practice.performAI()
                            }
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.topMargin: ThemeMetrics.spacingXl
            Layout.fillWidth: true
            spacing: ThemeMetrics.spacingS

            // Done: the message with its check mark comes up from 4 below as it fades in, and
            // goes back down as it fades out, on the page's spring.
            Row {
                id: doneMessage

                visible: opacity > 0
                enabled: page.practice.done
                opacity: page.practice.done ? 1 : 0
                spacing: ThemeMetrics.spacingS
                transform: Translate {
                    y: page.practice.done ? 0 : OnboardingTheme.doneMessageOffset

                    Behavior on y {
                        NumberAnimation {
                            duration: ThemeMotion.onboardingPracticeSpring.duration
                            easing: ThemeMotion.onboardingPracticeSpring.easing
                        }
                    }
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.onboardingPracticeSpring.duration
                        easing: ThemeMotion.onboardingPracticeSpring.easing
                    }
                }

                SymbolIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "checkmark.circle.fill"
                    size: ThemeType.fontBody
                    color: ThemeColours.success
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.practice.doneMessage
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    color: OnboardingTheme.textPrimary
                }
            }
            Item {
                Layout.fillWidth: true
            }
            LinkText {
                id: changeShortcut

                visible: page.practice.shortcutEditor !== null
                text: qsTr("Change Shortcut…")
                font.pixelSize: ThemeType.fontCallout
                onActivated: shortcutPopup.open()

                // The current exercise's shortcut row, above the link.
                SettingsPopover {
                    id: shortcutPopup

                    x: changeShortcut.width - width
                    y: -height - ThemeMetrics.spacingS
                    width: OnboardingTheme.shortcutEditorWidth
                    padding: OnboardingTheme.shortcutEditorPadding
                    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutside
                    // The editor takes the keyboard back, so the next dictation lands in it;
                    // without an editor shown, the model's Download takes it.
                    onClosed: page.takeKeyboard()

                    // Made while shown: the row it shows follows the current exercise.
                    contentItem: Loader {
                        active: shortcutPopup.visible && page.practice.shortcutEditor !== null
                        sourceComponent: ShortcutRowView {
                            model: page.practice.shortcutEditor
                        }
                    }
                }
            }
        }
    }
}
