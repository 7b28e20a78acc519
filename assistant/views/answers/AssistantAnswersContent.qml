// The answers pane's content area: the placeholder while there is no answer, the progress of a
// first answer being written, or the shown thread (its question, its answers with their origin
// badges and, while it gets a follow-up or rewrite, the thinking block). A new thread shows from
// its top; a new answer in the shown thread scrolls to its first line and keeps it there while
// its rows are laid out, and the thinking block stays in view while its text streams in. The
// compact panel shows this area alone, given the panel's view model as its `panel`; inside the
// pane it shares the pane's view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// Qt 6.4's qmllint finds neither Qt.callLater nor the roles DialogButtonBox takes from its dialog
// helper: the lines that use them turn its type check off.
import QtQuick
import QtQuick.Controls
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: area

    property AssistantPanelViewModel panel
    property AssistantAnswersPaneModel viewModel: AssistantAnswersPaneModel {
        panel: area.panel
    }

    clip: true

    Text {
        visible: area.viewModel.content === AssistantAnswersPaneModel.Placeholder
        anchors.fill: parent
        leftPadding: AssistantAnswersLook.contentPaddingH
        rightPadding: AssistantAnswersLook.contentPaddingH
        topPadding: AssistantAnswersLook.contentPaddingV
        bottomPadding: AssistantAnswersLook.contentPaddingV
        text: area.viewModel.placeholderText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        font.pixelSize: AssistantAnswersLook.bodyFont
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
    }

    // A first answer being written: its progress, at the top once it reports any.
    Flickable {
        visible: area.viewModel.content === AssistantAnswersPaneModel.Progress
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, firstProgress.implicitHeight + 2 * AssistantAnswersLook.contentPaddingV)
        ScrollBar.vertical: ScrollBar {}

        IslandAnswerProgress {
            id: firstProgress

            x: AssistantAnswersLook.contentPaddingH
            y: area.viewModel.hasProgress ? AssistantAnswersLook.contentPaddingV
                                          : Math.max(AssistantAnswersLook.contentPaddingV,
                                                     (parent.height - implicitHeight) / 2)
            width: parent.width - 2 * AssistantAnswersLook.contentPaddingH
            line: area.viewModel.progressLine
            text: area.viewModel.progressText
            textSize: area.viewModel.textSize
        }
    }

    Flickable {
        id: thread

        visible: area.viewModel.content === AssistantAnswersPaneModel.Thread
        anchors.fill: parent
        contentWidth: width
        contentHeight: rows.implicitHeight + 2 * AssistantAnswersLook.contentPaddingV
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            onPressedChanged: {
                if (pressed)
                    thread.keptAnswer = ""
            }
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

        // The answer whose first line the thread keeps at its top. A new answer's rows are laid
        // out after the request to show it, a pass at a time, so the place is worked out again
        // each time the thread's height changes, until the reader scrolls or another request
        // comes.
        property string keptAnswer: ""

        // Scrolls to `y` within the thread, kept within its height.
        function scrollTo(y, animated) {
            glide.enabled = animated
            contentY = Math.max(0, Math.min(y, contentHeight - height))
            glide.enabled = false
        }
        function placeKeptAnswer(animated) {
            for (let index = 0; index < answers.count; ++index) {
                const row = answers.itemAt(index)
                if (row && row.answerID === keptAnswer) {
                    // The top of the answer's body, below its divider and badge.
                    const body = row.children[row.children.length - 1]
                    scrollTo(rows.y + row.y + body.y, animated)
                }
            }
        }
        onContentHeightChanged: {
            if (keptAnswer !== "")
                placeKeptAnswer(gliding.running)
        }
        onMovementStarted: keptAnswer = ""

        Column {
            id: rows

            x: AssistantAnswersLook.contentPaddingH
            y: AssistantAnswersLook.contentPaddingV
            width: thread.width - 2 * AssistantAnswersLook.contentPaddingH
            spacing: AssistantAnswersLook.threadSpacing

            Row {
                visible: area.viewModel.question !== ""
                width: rows.width
                spacing: AssistantAnswersLook.questionSpacing

                SymbolIcon {
                    id: questionMark

                    symbol: "questionmark.bubble"
                    size: AssistantAnswersLook.bodyFont
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                }
                TextEdit {
                    width: rows.width - questionMark.width - parent.spacing
                    text: area.viewModel.question
                    textFormat: TextEdit.PlainText
                    readOnly: true
                    selectByMouse: true
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: AssistantAnswersLook.bodyFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                    selectionColor: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.5)
                }
            }
            IslandDivider {
                visible: area.viewModel.question !== ""
                width: rows.width
            }

            Repeater {
                id: answers

                model: area.viewModel.answers

                Column {
                    id: answerRow

                    required property var modelData
                    required property int index

                    readonly property string answerID: modelData.id

                    width: rows.width
                    spacing: AssistantAnswersLook.threadSpacing

                    Item {
                        visible: answerRow.index > 0
                        width: parent.width
                        height: AssistantAnswersLook.rowGap + 1

                        IslandDivider {
                            y: AssistantAnswersLook.rowGap
                            width: parent.width
                        }
                    }
                    Row {
                        visible: answerRow.modelData.badgeText !== "" || answerRow.modelData.badgeSymbol !== ""
                        width: parent.width
                        spacing: AssistantAnswersLook.badgeSpacing

                        SymbolIcon {
                            id: badgeSymbol

                            anchors.verticalCenter: parent.verticalCenter
                            symbol: answerRow.modelData.badgeSymbol
                            size: AssistantAnswersLook.badgeFont
                            weight: Font.DemiBold
                            color: ThemeColours.assistantAccent
                        }
                        Text {
                            width: parent.width - badgeSymbol.width - parent.spacing
                            text: answerRow.modelData.badgeText
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            font.pixelSize: AssistantAnswersLook.badgeFont
                            font.weight: Font.DemiBold
                            color: ThemeColours.assistantAccent
                        }
                    }
                    AssistantAnswerView {
                        width: parent.width
                        text: answerRow.modelData.text
                        textSize: area.viewModel.textSize
                    }
                }
            }

            IslandAnswerProgress {
                id: thinking

                visible: area.viewModel.showsThinking
                width: rows.width
                topPadding: AssistantAnswersLook.rowGap
                line: area.viewModel.progressLine
                text: area.viewModel.progressText
                textSize: area.viewModel.textSize
            }
        }
    }

    // Another thread shows from its top.
    readonly property string shownThread: viewModel.threadViewID
    onShownThreadChanged: {
        thread.keptAnswer = ""
        thread.scrollTo(0, false)
    }

    Connections {
        target: area.viewModel

        function onScrollToAnswerRequested(answerID) {
            thread.keptAnswer = answerID
            Qt.callLater(() => thread.placeKeptAnswer(true)) // qmllint disable type
        }
        function onScrollToThinkingRequested(animated) {
            thread.keptAnswer = ""
            Qt.callLater(() => { // qmllint disable type
                if (thinking.visible)
                    thread.scrollTo(rows.y + thinking.y + thinking.height
                                    + AssistantAnswersLook.contentPaddingV - thread.height,
                                    animated)
            })
        }
    }
}
