// The Notes tab of the meeting session panel: the write-up chooser, the hand editor, the empty
// state, the progress of a first write-up, or one thread of write-ups under its header (byline,
// pager, edit, copy, save) above the follow-up bar. The chooser cross-fades with what it covers
// on its spring as it opens and closes. A new answer in the thread on show (a follow-up, a
// rewrite) scrolls the thread until its top is at the top, and the progress of one being written
// keeps its last line in view. Every decision is the view model's (IslandMeetingNotesTabModel);
// the answers are drawn by AssistantAnswerView in white.
// Qt 6.4's qmllint finds no Qt.callLater: the line that uses it turns its type check off.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: tab

    property IslandMeetingNotesTabModel model

    readonly property bool choosing: model ? model.choosing : false
    // What shows under the chooser.
    readonly property int content: model ? model.notesContent : IslandMeetingNotesTabModel.Empty

    IslandMeetingOutputChooser {
        anchors.fill: parent
        opacity: tab.choosing ? 1 : 0
        visible: opacity > 0
        enabled: tab.choosing
        model: tab.model ? tab.model.chooser : null

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandMeetingsChooserSpring.duration
                easing: ThemeMotion.islandMeetingsChooserSpring.easing
            }
        }
    }

    // The notes, fading out as the chooser opens over them and back as it closes.
    Item {
        anchors.fill: parent
        opacity: tab.choosing ? 0 : 1
        visible: opacity > 0
        enabled: !tab.choosing

        Behavior on opacity {
            NumberAnimation {
                duration: ThemeMotion.islandMeetingsChooserSpring.duration
                easing: ThemeMotion.islandMeetingsChooserSpring.easing
            }
        }

        // The hand editor: the Markdown text in a monospaced field above its bar.
        Item {
            anchors.fill: parent
            visible: tab.content === IslandMeetingNotesTabModel.Editor

            IslandFieldBackground {
                id: field

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.bottom: editorBar.top
                anchors.bottomMargin: ThemeMetrics.spacingM
            }
            ScrollView {
                anchors.fill: field
                anchors.margins: ThemeMetrics.spacingS

                TextArea {
                    objectName: "notesEditor"
                    TextBound.length: TextBound.longest
                    Accessible.name: tab.model ? tab.model.editorCaption : ""
                    background: null
                    wrapMode: TextEdit.Wrap
                    textFormat: TextEdit.PlainText
                    selectByMouse: true
                    color: ThemeColours.islandText
                    font.family: ThemeType.monospaceFamily
                    font.pixelSize: tab.model ? tab.model.editorFontSize : ThemeType.fontCallout
                    text: tab.model ? tab.model.editorText : ""
                    onTextChanged: if (tab.model && text !== tab.model.editorText)
                                       tab.model.editorText = text
                }
            }
            Row {
                id: editorBar

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: ThemeMetrics.spacingM

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: editorBar.width - revert.width - done.width - 2 * editorBar.spacing
                    text: tab.model ? tab.model.editorCaption : ""
                    textFormat: Text.PlainText
                    // A language whose caption runs past the buttons takes a second line.
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    font.pixelSize: AssistantMeetingsTheme.meetingNotesBylineFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                }
                IslandCapsuleButton {
                    id: revert

                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.model ? tab.model.showsRevert : false
                    width: visible ? implicitWidth : 0
                    title: tab.model ? tab.model.revertTitle : ""
                    HoverToolTip {
                        control: revert
                        hovering: revert.hovered
                        text: tab.model ? tab.model.revertHelp : ""
                        delay: 0
                    }
                    onClicked: tab.model.revertEditing()
                }
                IslandProminentCapsule {
                    id: done

                    anchors.verticalCenter: parent.verticalCenter
                    title: tab.model ? tab.model.doneTitle : ""
                    symbol: "checkmark"
                    tint: ThemeColours.islandAccent
                    onClicked: tab.model.finishEditing()
                }
            }
        }

        // Nothing written yet.
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            visible: tab.content === IslandMeetingNotesTabModel.Empty
            spacing: ThemeMetrics.spacingS

            TextEdit {
                visible: text !== ""
                width: parent.width
                bottomPadding: ThemeMetrics.spacingXs
                readOnly: true
                selectByMouse: true
                text: tab.model ? tab.model.summary : ""
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                font.pixelSize: AssistantMeetingsTheme.meetingNotesSummaryFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
            }
            Text {
                width: parent.width
                text: tab.model ? tab.model.emptyCaption : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: AssistantMeetingsTheme.meetingNotesEmptyFont
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
            }
            Row {
                visible: tab.model ? tab.model.answeringElsewhere : false
                spacing: ThemeMetrics.spacingM

                ProgressSpinner {
                    anchors.verticalCenter: parent.verticalCenter
                    width: AssistantMeetingsTheme.meetingNotesElsewhereFont
                    height: AssistantMeetingsTheme.meetingNotesElsewhereFont
                    running: parent.visible
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: tab.model ? tab.model.elsewhereText : ""
                    textFormat: Text.PlainText
                    font.pixelSize: AssistantMeetingsTheme.meetingNotesElsewhereFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                }
            }
        }

        // A first write-up being written: its progress alone.
        Flickable {
            anchors.fill: parent
            visible: tab.content === IslandMeetingNotesTabModel.Progress
            contentWidth: width
            contentHeight: firstProgress.implicitHeight
            ScrollBar.vertical: ScrollBar {}

            IslandAnswerProgress {
                id: firstProgress

                width: parent.width
                line: tab.model ? tab.model.progressLine : ""
                text: tab.model ? tab.model.progressText : ""
                textSize: tab.model ? tab.model.textSize : ThemeType.fontBody
            }
        }

        // The thread on show, under its header and above the follow-up bar.
        Item {
            anchors.fill: parent
            visible: tab.content === IslandMeetingNotesTabModel.Thread

            Row {
                id: header

                width: parent.width
                height: AssistantMeetingsTheme.meetingNotesHeaderHeight
                spacing: ThemeMetrics.spacingXs

                Text {
                    id: byline

                    anchors.verticalCenter: parent.verticalCenter
                    width: header.width - pager.width - tools.width - 2 * header.spacing
                    text: tab.model ? tab.model.byline : ""
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font.pixelSize: AssistantMeetingsTheme.meetingNotesBylineFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                }
                Row {
                    id: pager

                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.model ? tab.model.showsPager : false
                    width: visible ? implicitWidth : 0
                    spacing: ThemeMetrics.spacingXs

                    IslandIconButton {
                        symbol: "chevron.left"
                        size: AssistantMeetingsTheme.meetingNotesPagerSymbol
                        help: tab.model ? tab.model.previousHelp : ""
                        enabled: tab.model ? tab.model.canShowPrevious : false
                        onClicked: tab.model.showPrevious()
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: tab.model ? tab.model.counterText : ""
                        textFormat: Text.PlainText
                        font.pixelSize: AssistantMeetingsTheme.meetingNotesBylineFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                    }
                    IslandIconButton {
                        symbol: "chevron.right"
                        size: AssistantMeetingsTheme.meetingNotesPagerSymbol
                        help: tab.model ? tab.model.nextHelp : ""
                        enabled: tab.model ? tab.model.canShowNext : false
                        onClicked: tab.model.showNext()
                    }
                }
                Row {
                    id: tools

                    anchors.verticalCenter: parent.verticalCenter
                    visible: tab.model ? tab.model.hasShownAnswer : false

                    IslandIconButton {
                        symbol: "square.and.pencil"
                        size: AssistantMeetingsTheme.meetingNotesToolSymbol
                        help: tab.model ? tab.model.editHelp : ""
                        onClicked: tab.model.beginEditing()
                    }
                    // The copy button is the tab model's; there is none before the tab has one.
                    Loader {
                        active: tab.model !== null
                        sourceComponent: IslandCopyButton {
                            model: tab.model.copyButton
                            help: tab.model.copyHelp
                            textToCopy: function() { return tab.model.shownAnswerTextToCopy() }
                        }
                    }
                    IslandIconButton {
                        symbol: "square.and.arrow.down"
                        size: AssistantMeetingsTheme.meetingNotesToolSymbol
                        help: tab.model ? tab.model.saveHelp : ""
                        onClicked: tab.model.saveShownAnswer()
                    }
                }
            }

            Flickable {
                id: thread

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: header.bottom
                anchors.topMargin: ThemeMetrics.spacingM
                anchors.bottom: followUp.top
                anchors.bottomMargin: ThemeMetrics.spacingM
                contentWidth: width
                contentHeight: threadColumn.implicitHeight
                clip: true
                boundsBehavior: Flickable.StopAtBounds

                // Another thread is shown from its top.
                property string viewID: tab.model ? tab.model.threadViewID : ""
                onViewIDChanged: {
                    keptAnswer = ""
                    scrollTo(0, false)
                }

                Behavior on contentY {
                    id: glide

                    enabled: false
                    NumberAnimation {
                        id: gliding

                        duration: 250
                        easing.type: Easing.InOutQuad
                    }
                }

                // The answer whose top the thread keeps at its top. A new answer's rows are laid out
                // after the request to show it, a pass at a time, so the place is worked out again
                // each time the answer moves or the thread's height changes, until the reader
                // scrolls or another request comes. The first move to it glides, and so does each
                // move while it glides.
                property string keptAnswer: ""
                property bool keptGlides: false

                // Scrolls to `y` within the thread, kept within its height.
                function scrollTo(y, animated) {
                    glide.enabled = animated
                    contentY = Math.max(0, Math.min(y, contentHeight - height))
                    glide.enabled = false
                }
                function keepAnswer(answerID) {
                    keptAnswer = answerID
                    keptGlides = true
                    placeKeptAnswer()
                }
                function placeKeptAnswer() {
                    for (let index = 0; index < answers.count; ++index) {
                        const row = answers.itemAt(index)
                        if (!row || row.modelData.id !== keptAnswer)
                            continue
                        const target = Math.max(0, Math.min(threadColumn.y + row.y,
                                                            contentHeight - height))
                        if (target !== contentY) {
                            scrollTo(target, keptGlides || gliding.running)
                            keptGlides = false
                        }
                    }
                }
                onContentHeightChanged: {
                    if (keptAnswer !== "")
                        placeKeptAnswer()
                }
                onMovementStarted: keptAnswer = ""

                Column {
                    id: threadColumn

                    width: thread.width - ThemeMetrics.spacingXs
                    spacing: ThemeMetrics.spacingS

                    Row {
                        visible: question.text !== ""
                        width: parent.width
                        spacing: ThemeMetrics.chatAnswerSpacing

                        SymbolIcon {
                            symbol: "list.clipboard"
                            size: AssistantMeetingsTheme.meetingNotesQuestionFont
                            weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        }
                        TextEdit {
                            id: question

                            width: parent.width - AssistantMeetingsTheme.meetingNotesQuestionFont - parent.spacing
                            readOnly: true
                            selectByMouse: true
                            text: tab.model ? tab.model.question : ""
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: AssistantMeetingsTheme.meetingNotesQuestionFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                        }
                    }
                    IslandDivider {
                        visible: question.text !== ""
                        width: parent.width
                    }
                    Repeater {
                        id: answers

                        model: tab.model ? tab.model.answers : []

                        Column {
                            id: answer

                            required property var modelData
                            required property int index

                            width: threadColumn.width
                            spacing: ThemeMetrics.spacingS
                            onYChanged: if (modelData.id === thread.keptAnswer)
                                            thread.placeKeptAnswer()

                            Item {
                                visible: answer.index > 0
                                width: 1
                                height: ThemeMetrics.spacingXs - answer.spacing
                            }
                            IslandDivider {
                                visible: answer.index > 0
                                width: parent.width
                            }
                            Row {
                                visible: answer.modelData.originText !== ""
                                spacing: ThemeMetrics.spacingXs

                                SymbolIcon {
                                    anchors.verticalCenter: parent.verticalCenter
                                    symbol: answer.modelData.originSymbol
                                    size: AssistantMeetingsTheme.meetingNotesOriginFont
                                    weight: Font.DemiBold
                                    color: ThemeColours.islandAccent
                                }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: Math.min(implicitWidth, answer.width)
                                    text: answer.modelData.originText
                                    textFormat: Text.PlainText
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                    font.pixelSize: AssistantMeetingsTheme.meetingNotesOriginFont
                                    font.weight: Font.DemiBold
                                    color: ThemeColours.islandAccent
                                }
                            }
                            AssistantAnswerView {
                                width: parent.width
                                text: answer.modelData.text
                                textSize: tab.model ? tab.model.textSize : ThemeType.fontBody
                            }
                        }
                    }
                    IslandAnswerProgress {
                        visible: tab.model ? tab.model.showsProgress : false
                        width: parent.width
                        topPadding: ThemeMetrics.spacingXs
                        line: tab.model ? tab.model.progressLine : ""
                        text: tab.model ? tab.model.progressText : ""
                        textSize: tab.model ? tab.model.textSize : ThemeType.fontBody
                    }
                }

                Connections {
                    target: tab.model

                    function onScrollToAnswerRequested(answerID) {
                        // Its row is made as the model's answers change, after this request.
                        Qt.callLater(() => thread.keepAnswer(answerID)) // qmllint disable type
                    }
                    function onScrollToProgressRequested() {
                        if (!tab.model.showsProgress)
                            return
                        thread.keptAnswer = ""
                        thread.scrollTo(thread.contentHeight - thread.height, false)
                    }
                }
            }

            IslandMeetingFollowUpBar {
                id: followUp

                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                model: tab.model ? tab.model.followUpBar : null
            }
        }
    }
}
