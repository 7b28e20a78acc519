// The assistant panel's conversation column: the transcript list (empty-state text, one row per
// finished line or picture, the other side's and then the user's live line, and the end anchor),
// the coordinator's status line, and the bottom row with the listening control and the two
// capture buttons. The list keeps itself at its end: animated when a finished row is added,
// replaced or removed at the end, at once when a live text changes, never on first showing.
// Everything it shows and does comes from its view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: pane

    // In the panel's transcript slot the pane is given the panel and makes its view model over
    // it; previews hand in a view model of their own.
    property AssistantPanelViewModel panel
    property AssistantTranscriptPaneModel viewModel: ownModel

    AssistantTranscriptPaneModel {
        id: ownModel

        panel: pane.panel
    }

    readonly property real listPadding: AssistantTranscriptLook.listPadding
    readonly property real rowSpacing: AssistantTranscriptLook.rowSpacing

    implicitWidth: 280
    implicitHeight: 480

    function scrollToEnd(animated) {
        // The footer's live lines have their new heights already; the list takes them in first.
        list.forceLayout()
        if (!animated) {
            scrolling.stop()
            list.positionViewAtEnd()
            return
        }
        // The end anchor's bottom edge on the bottom of the visible area.
        scrolling.to = Math.max(list.originY - list.topMargin,
                                list.originY + list.contentHeight - list.height)
        scrolling.restart()
    }

    Connections {
        target: pane.viewModel
        function onLastRowChanged() { pane.scrollToEnd(true) }
        function onThemLiveTextChanged() { pane.scrollToEnd(false) }
        function onYouLiveTextChanged() { pane.scrollToEnd(false) }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: list

            // Qt's unseen highlight jumps: its glide kept the window drawing.
            highlightMoveDuration: 0
            highlightResizeDuration: 0
            objectName: "assistantTranscriptList"

            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            model: pane.viewModel.rows
            spacing: pane.rowSpacing
            topMargin: pane.listPadding
            bottomMargin: pane.listPadding
            boundsBehavior: Flickable.StopAtBounds
            // The handle shows while the list scrolls, and only when there is something to scroll.
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            NumberAnimation {
                id: scrolling

                target: list
                property: "contentY"
                duration: 250
                easing.type: Easing.InOutQuad
                onFinished: list.positionViewAtEnd()
            }

            header: Item {
                width: list.width
                height: pane.viewModel.showsEmptyState ? emptyText.implicitHeight + AssistantTranscriptLook.emptyTop : 0

                Text {
                    id: emptyText

                    x: pane.listPadding
                    y: AssistantTranscriptLook.emptyTop
                    width: parent.width - 2 * pane.listPadding
                    visible: pane.viewModel.showsEmptyState
                    text: pane.viewModel.emptyText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: AssistantTranscriptLook.emptyFont
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }
            }

            delegate: Item {
                id: entry

                required property int index
                required property int kind
                required property bool ownSide
                required property string text
                required property var textColour
                required property var bubbleFill
                required property real minimumSpacer
                required property string accessibilityLabel
                required property string answerLabel
                required property string caption
                required property string captionSymbol
                required property var thumbnail
                required property real thumbnailAspect
                required property string placeholderTitle

                width: list.width
                height: row.item ? (row.item as Item).implicitHeight : 0

                Loader {
                    id: row

                    x: pane.listPadding
                    width: parent.width - 2 * pane.listPadding
                    sourceComponent: entry.kind === AssistantTranscriptRowsModel.Picture ? pictureRow
                                   : entry.kind === AssistantTranscriptRowsModel.Placeholder
                                     ? placeholderRow : lineRow
                }

                Component {
                    id: lineRow

                    TranscriptLineView {
                        ownSide: entry.ownSide
                        text: entry.text
                        textColour: entry.textColour
                        bubbleFill: entry.bubbleFill
                        minimumSpacer: entry.minimumSpacer
                        accessibilityLabel: entry.accessibilityLabel
                        answerLabel: entry.answerLabel
                        answerable: true
                        answerDisabled: pane.viewModel.answerDisabled
                        answerSymbolColour: pane.viewModel.answerSymbolColour
                        onAnswer: pane.viewModel.answerRow(entry.index)
                    }
                }

                Component {
                    id: pictureRow

                    ScreenshotLineView {
                        caption: entry.caption
                        captionSymbol: entry.captionSymbol
                        answerLabel: entry.answerLabel
                        thumbnail: entry.thumbnail
                        thumbnailAspect: entry.thumbnailAspect
                        minimumSpacer: entry.minimumSpacer
                        answerable: true
                        answerDisabled: pane.viewModel.answerDisabled
                        answerSymbolColour: pane.viewModel.answerSymbolColour
                        removable: true
                        onAnswer: pane.viewModel.answerRow(entry.index)
                        onOpen: pane.viewModel.openScreenshot(entry.index)
                        onRemove: pane.viewModel.removeScreenshot(entry.index)
                    }
                }

                Component {
                    id: placeholderRow

                    AssistantScreenshotPlaceholder {
                        title: entry.placeholderTitle
                        onRemove: pane.viewModel.removeScreenshot(entry.index)
                    }
                }
            }

            // Laid out by bindings, not a positioner, so that its height follows a live text at once.
            footer: Item {
                readonly property real firstY: list.count > 0 ? pane.rowSpacing : 0

                width: list.width
                height: anchor.y + anchor.height

                TranscriptLineView {
                    id: themLine

                    x: pane.listPadding
                    y: parent.firstY
                    width: parent.width - 2 * pane.listPadding
                    visible: pane.viewModel.themLiveText !== ""
                    live: true
                    text: pane.viewModel.themLiveText
                    ownSide: pane.viewModel.themLiveLook.ownSide
                    textColour: pane.viewModel.themLiveLook.textColour
                    bubbleFill: pane.viewModel.themLiveLook.bubbleFill
                    minimumSpacer: pane.viewModel.themLiveLook.minimumSpacer
                    accessibilityLabel: pane.viewModel.themLiveLook.accessibilityLabel
                }

                TranscriptLineView {
                    id: youLine

                    x: pane.listPadding
                    y: themLine.visible ? themLine.y + themLine.implicitHeight + pane.rowSpacing : parent.firstY
                    width: parent.width - 2 * pane.listPadding
                    visible: pane.viewModel.youLiveText !== ""
                    live: true
                    text: pane.viewModel.youLiveText
                    ownSide: pane.viewModel.youLiveLook.ownSide
                    textColour: pane.viewModel.youLiveLook.textColour
                    bubbleFill: pane.viewModel.youLiveLook.bubbleFill
                    minimumSpacer: pane.viewModel.youLiveLook.minimumSpacer
                    accessibilityLabel: pane.viewModel.youLiveLook.accessibilityLabel
                }

                // The end the list scrolls to.
                Item {
                    id: anchor

                    objectName: "assistant-transcript-bottom"
                    y: youLine.visible ? youLine.y + youLine.implicitHeight + pane.rowSpacing
                                       : themLine.visible ? themLine.y + themLine.implicitHeight + pane.rowSpacing
                                                          : parent.firstY
                    width: parent.width
                    height: 1
                }
            }
        }

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: AssistantTranscriptLook.statusInsetH
            Layout.rightMargin: AssistantTranscriptLook.statusInsetH
            Layout.bottomMargin: AssistantTranscriptLook.statusInsetBottom
            visible: pane.viewModel.statusMessage !== ""
            text: pane.viewModel.statusMessage
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: AssistantTranscriptLook.statusFont
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
        }

        // The bottom row, over a surface that drags the panel where the row is free.
        Item {
            Layout.fillWidth: true
            implicitHeight: bottomRow.implicitHeight + 2 * AssistantTranscriptLook.bottomInsetV

            WindowMoveArea {
                anchors.fill: parent
            }

            RowLayout {
                id: bottomRow

                anchors.fill: parent
                anchors.leftMargin: AssistantTranscriptLook.bottomInsetH
                anchors.rightMargin: AssistantTranscriptLook.bottomInsetH
                anchors.topMargin: AssistantTranscriptLook.bottomInsetV
                anchors.bottomMargin: AssistantTranscriptLook.bottomInsetV
                spacing: AssistantTranscriptLook.bottomGap

                AssistantListeningControl {
                    viewModel: pane.viewModel
                }

                Item {
                    Layout.fillWidth: true
                }

                Row {
                    spacing: AssistantTranscriptLook.captureGap

                    Repeater {
                        model: pane.viewModel.captureButtons

                        IslandButton {
                            id: captureButton

                            required property var modelData

                            kind: IslandButtonStyle.Tool
                            enabled: pane.viewModel.captureEnabled
                            opacity: pane.viewModel.captureEnabled ? 1 : 0.4
                            HoverToolTip {
                                control: captureButton
                                hovering: captureButton.hovered
                                text: captureButton.modelData.help
                            }
                            Accessible.name: captureButton.modelData.accessibilityLabel
                            onClicked: pane.viewModel.capture(captureButton.modelData.kind)

                            contentItem: Item {
                                implicitWidth: 26
                                implicitHeight: 26

                                Rectangle {
                                    anchors.fill: parent
                                    radius: width / 2
                                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.1)
                                }

                                IslandSymbol {
                                    anchors.centerIn: parent
                                    symbol: captureButton.modelData.symbol
                                    size: 12
                                    weight: Font.DemiBold
                                    color: ThemeColours.assistantAccent
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
