// The chat's conversation: questions as bubbles and pictures on the right, answers as full-width
// rows, the answering line (and the answer streamed so far) at the end, the status message under
// everything, in a rounded card that scrolls. Each row tells the view model where its top lies
// and the scroll view tells where it stands; the view model says where to scroll (a row to the
// top, or the bottom into view). While the bottom is out of sight a round button jumps back to
// it. The view keeps to the bottom while it is there and the content grows.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

IslandCardBackground {
    id: card

    required property IslandChatConversationModel viewModel
    // The desktop asks for less motion: scrolls jump.
    property bool reduceMotion: IslandAccessibility.reduceMotion

    cornerRadius: ThemeMetrics.islandCardRadius
    clip: true

    function endOf() {
        return Math.max(0, flick.contentHeight - flick.height)
    }
    function scrollTo(top, motion) {
        step.stop()
        glide.stop()
        if (motion === 0 || card.reduceMotion) {
            flick.contentY = top
            return
        }
        if (motion === 2) {
            flick.glideFrom = flick.contentY
            flick.glidesToEnd = top === card.endOf()
            flick.glideTo = top
            flick.glided = 0
            glide.start()
            return
        }
        step.to = top
        step.start()
    }
    function report() {
        card.viewModel.placeChanged(flick.contentY, flick.height, flick.contentHeight)
    }

    Flickable {
        id: flick

        objectName: "islandChatConversationList"

        // The bottom was in sight before the latest change of size.
        property bool keepsToBottom: card.viewModel.startsAtLatest
        readonly property bool scrolling: step.running || glide.running
        // A glide's way, 0 to 1, from where it began to where it goes: to the bottom as the
        // bottom stands now, when a new question's row is laid out after the glide began.
        property real glided: 0
        property real glideFrom: 0
        property real glideTo: 0
        property bool glidesToEnd: false

        function followGlide() {
            const to = flick.glidesToEnd ? card.endOf() : flick.glideTo
            flick.contentY = flick.glideFrom + (to - flick.glideFrom) * flick.glided
        }

        onGlidedChanged: if (glide.running) followGlide()

        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        onContentYChanged: {
            if (!flick.scrolling)
                flick.keepsToBottom = flick.contentY >= card.endOf() - ThemeMetrics.spacingXl
            card.report()
        }
        onHeightChanged: card.report()
        onContentHeightChanged: {
            if (glide.running)
                flick.followGlide()
            else if (flick.keepsToBottom && !flick.scrolling)
                flick.contentY = card.endOf()
            card.report()
        }
        Component.onCompleted: {
            flick.contentY = card.viewModel.startsAtLatest ? card.endOf()
                                                           : Math.min(card.viewModel.startOffset, card.endOf())
            card.report()
        }

        // A step to a question eases in and out over 0.3 s.
        NumberAnimation {
            id: step

            target: flick
            property: "contentY"
            duration: AssistantAskBarTheme.scrollDuration
            easing.type: Easing.InOutQuad
            onFinished: flick.keepsToBottom = flick.contentY >= card.endOf() - ThemeMetrics.spacingXl
        }
        // A new question or picture glides to the bottom on the 0.3 s spring.
        NumberAnimation {
            id: glide

            target: flick
            property: "glided"
            from: 0
            to: 1
            duration: ThemeMotion.spring030.duration
            easing: ThemeMotion.spring030.easing
            onFinished: {
                flick.followGlide()
                flick.keepsToBottom = flick.contentY >= card.endOf() - ThemeMetrics.spacingXl
            }
        }

        ColumnLayout {
            id: content

            width: flick.width
            spacing: 0

            ColumnLayout {
                id: column

                Layout.fillWidth: true
                Layout.leftMargin: AssistantAskBarTheme.footerSpacing
                Layout.rightMargin: AssistantAskBarTheme.footerSpacing
                Layout.topMargin: ThemeMetrics.spacingXl
                Layout.bottomMargin: ThemeMetrics.spacingXl
                spacing: ThemeMetrics.spacingXl

                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: ThemeMetrics.spacingXs
                    visible: card.viewModel.showsPlaceholder
                    text: qsTr("Ask anything \u2014 the conversation appears here.")
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                    font.pixelSize: AssistantAskBarTheme.rowFont
                    wrapMode: Text.Wrap
                }

                Repeater {
                    id: rows

                    model: card.viewModel.rows

                    delegate: Item {
                        id: rowItem

                        required property int kind
                        required property string rowId
                        required property string text
                        required property string meta
                        required property bool copied
                        required property string label
                        required property var thumbnail
                        required property real thumbnailAspect
                        required property real textSize

                        Layout.fillWidth: true
                        implicitHeight: loader.implicitHeight

                        function measure() {
                            card.viewModel.rowMeasured(rowItem.rowId, column.y + rowItem.y - ThemeMetrics.spacingXl)
                        }
                        onYChanged: measure()
                        Component.onCompleted: measure()

                        Loader {
                            id: loader

                            width: parent.width
                            sourceComponent: rowItem.kind === IslandChatRowsModel.Reply ? answer : message
                        }

                        Component {
                            id: answer

                            IslandChatAnswerRow {
                                width: rowItem.width
                                text: rowItem.text
                                meta: rowItem.meta
                                copied: rowItem.copied
                                textSize: rowItem.textSize
                                onCopyRequested: card.viewModel.copyAnswer(rowItem.rowId)
                            }
                        }
                        Component {
                            id: message

                            RowLayout {
                                width: rowItem.width

                                Item {
                                    Layout.fillWidth: true
                                    Layout.minimumWidth: 80
                                }
                                IslandChatPicture {
                                    visible: rowItem.kind === IslandChatRowsModel.Picture
                                    image: rowItem.thumbnail
                                    aspect: rowItem.thumbnailAspect
                                    label: rowItem.label
                                    onRemoved: card.viewModel.removePicture(rowItem.rowId)
                                }
                                IslandChatMissingPicture {
                                    visible: rowItem.kind === IslandChatRowsModel.Missing
                                    label: rowItem.label
                                    onRemoved: card.viewModel.removePicture(rowItem.rowId)
                                }
                                Rectangle {
                                    visible: rowItem.kind === IslandChatRowsModel.Message
                                    Layout.maximumWidth: rowItem.width - 80
                                    implicitWidth: bubble.implicitWidth + 2 * ThemeMetrics.spacingXl
                                    implicitHeight: bubble.implicitHeight + 2 * ThemeMetrics.spacingM
                                    radius: ThemeMetrics.islandCardRadius
                                    color: ThemeColours.withAlpha(ThemeColours.assistantAccent, 0.22)

                                    TextEdit {
                                        id: bubble

                                        x: ThemeMetrics.spacingXl
                                        y: ThemeMetrics.spacingM
                                        width: Math.min(implicitWidth, parent.Layout.maximumWidth - 2 * ThemeMetrics.spacingXl)
                                        text: rowItem.text
                                        textFormat: TextEdit.PlainText
                                        readOnly: true
                                        selectByMouse: true
                                        wrapMode: TextEdit.Wrap
                                        color: ThemeColours.islandText
                                        font.pixelSize: AssistantAskBarTheme.bubbleFont
                                    }
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    visible: card.viewModel.answeringHere
                    spacing: ThemeMetrics.spacingM

                    RowLayout {
                        spacing: ThemeMetrics.spacingM

                        ProgressSpinner {
                            implicitWidth: 12
                            implicitHeight: 12
                            color: ThemeColours.islandText
                        }
                        Text {
                            Layout.fillWidth: true
                            text: card.viewModel.progressLabel
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                            font.pixelSize: AssistantAskBarTheme.progressFont
                        }
                    }
                    TextEdit {
                        Layout.fillWidth: true
                        visible: card.viewModel.progressText.length > 0
                        text: card.viewModel.progressText
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        wrapMode: TextEdit.Wrap
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.7)
                        font.pixelSize: card.viewModel.textSize
                    }
                }

                RowLayout {
                    visible: card.viewModel.answeringElsewhere
                    spacing: ThemeMetrics.spacingM

                    ProgressSpinner {
                        implicitWidth: 12
                        implicitHeight: 12
                        color: ThemeColours.islandText
                    }
                    Text {
                        text: qsTr("Finishing an answer in another session\u2026")
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                        font.pixelSize: AssistantAskBarTheme.progressFont
                    }
                }

                IslandChatWarning {
                    Layout.fillWidth: true
                    visible: card.viewModel.statusMessage.length > 0
                    message: card.viewModel.statusMessage
                }
            }

            // The bottom row the latest scrolls bring into view.
            Item {
                Layout.preferredHeight: 1
            }
        }
    }

    Connections {
        target: card.viewModel
        function onScrollRequested(rowId, motion) {
            if (rowId.length === 0) {
                card.scrollTo(card.endOf(), motion)
                return
            }
            for (let i = 0; i < rows.count; ++i) {
                const item = rows.itemAt(i)
                if (item && item.rowId === rowId) {
                    const top = column.y + item.y - ThemeMetrics.spacingXl
                    card.scrollTo(Math.min(card.endOf(), Math.max(0, top)), motion)
                    return
                }
            }
        }
    }

    IslandChatLatestButton {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: ThemeMetrics.spacingL
        visible: opacity > 0
        enabled: card.viewModel.showsLatest
        opacity: card.viewModel.showsLatest ? 1 : 0
        scale: card.viewModel.showsLatest ? 1 : 0.8
        onClicked: card.viewModel.jumpToLatest()

        Behavior on opacity {
            enabled: !card.reduceMotion
            NumberAnimation {
                duration: ThemeMotion.chatSpring.duration
                easing: ThemeMotion.chatSpring.easing
            }
        }
        Behavior on scale {
            enabled: !card.reduceMotion
            NumberAnimation {
                duration: ThemeMotion.chatSpring.duration
                easing: ThemeMotion.chatSpring.easing
            }
        }
    }
}
