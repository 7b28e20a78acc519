// The meeting session panel's Transcript tab: the empty-state text while nothing was said or is
// heard, one row per finished line or screenshot (a missing picture as its placeholder row), the
// others' and then the user's words being heard, and the bottom anchor. It keeps to the newest
// line: at once on appearing and when a live text changes, animated when the last finished row
// changes. No scroll bars. Everything it shows and does comes from its view model.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import Korvane.Assistant
import Korvane.Island
import Korvane.Ui

Item {
    id: tab

    required property IslandMeetingTranscriptTabModel viewModel

    implicitWidth: 420
    implicitHeight: 360

    // The tools' display follows the window the tab is shown in.
    Binding {
        target: tab.viewModel
        property: "window"
        value: tab.Window.window
    }

    function scrollToEnd(animated) {
        list.forceLayout()
        if (!animated) {
            scrolling.stop()
            list.positionViewAtEnd()
            return
        }
        scrolling.to = Math.max(list.originY - list.topMargin,
                                list.originY + list.contentHeight - list.height)
        scrolling.restart()
    }

    Component.onCompleted: scrollToEnd(false)

    Connections {
        target: tab.viewModel
        function onLastRowChanged() { tab.scrollToEnd(true) }
        function onLiveTextMoved() { tab.scrollToEnd(false) }
    }

    ListView {
        id: list

        // Qt's unseen highlight jumps: its glide kept the window drawing.
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        objectName: "islandMeetingTranscriptList"

        anchors.fill: parent
        anchors.rightMargin: ThemeMetrics.spacingXs
        clip: true
        model: tab.viewModel.rows
        spacing: ThemeMetrics.spacingM
        boundsBehavior: Flickable.StopAtBounds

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
            height: tab.viewModel.showsEmptyState ? emptyText.implicitHeight + 8 : 0

            Text {
                id: emptyText

                width: parent.width
                visible: tab.viewModel.showsEmptyState
                text: tab.viewModel.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
            }
        }

        delegate: Item {
            id: entry

            required property int index
            required property int kind
            required property bool ownSide
            required property string text
            required property string caption
            required property string captionSymbol
            required property var thumbnail
            required property real thumbnailAspect
            required property string placeholderTitle
            required property string speakerLabel
            required property string time

            width: list.width
            height: row.item ? (row.item as Item).implicitHeight : 0

            Loader {
                id: row

                width: parent.width
                sourceComponent: entry.kind === AssistantTranscriptRowsModel.Picture ? pictureRow
                               : entry.kind === AssistantTranscriptRowsModel.Placeholder ? missingRow
                               : spokenRow
            }

            Component {
                id: spokenRow

                IslandMeetingTranscriptLine {
                    speakerLabel: entry.speakerLabel
                    speakerColour: tab.viewModel.speakerColour(entry.ownSide)
                    speakerColumnWidth: tab.viewModel.speakerColumnWidth
                    text: entry.text
                    time: entry.time
                }
            }

            Component {
                id: pictureRow

                IslandMeetingScreenshotLine {
                    speakerColumnWidth: tab.viewModel.speakerColumnWidth
                    caption: entry.caption
                    captionSymbol: entry.captionSymbol
                    thumbnail: entry.thumbnail
                    thumbnailAspect: entry.thumbnailAspect
                    onOpen: tab.viewModel.openScreenshot(entry.index)
                    onRemove: tab.viewModel.removeScreenshot(entry.index)
                }
            }

            Component {
                id: missingRow

                IslandMeetingMissingScreenshot {
                    speakerColumnWidth: tab.viewModel.speakerColumnWidth
                    title: entry.placeholderTitle
                    onRemove: tab.viewModel.removeScreenshot(entry.index)
                }
            }
        }

        // Laid out by bindings, so that its height follows a live text at once.
        footer: Item {
            readonly property real firstY: list.count > 0 ? 8 : 0

            width: list.width
            height: anchor.y + anchor.height

            IslandMeetingTranscriptLine {
                id: themLine

                y: parent.firstY
                width: parent.width
                visible: tab.viewModel.themLiveText !== ""
                speakerLabel: tab.viewModel.themLabel
                speakerColour: tab.viewModel.speakerColour(false)
                speakerColumnWidth: tab.viewModel.speakerColumnWidth
                text: tab.viewModel.themLiveText
                hearing: true
            }

            IslandMeetingTranscriptLine {
                id: youLine

                y: themLine.visible ? themLine.y + themLine.implicitHeight + 8 : parent.firstY
                width: parent.width
                visible: tab.viewModel.youLiveText !== ""
                speakerLabel: tab.viewModel.youLabel
                speakerColour: tab.viewModel.speakerColour(true)
                speakerColumnWidth: tab.viewModel.speakerColumnWidth
                text: tab.viewModel.youLiveText
                hearing: true
            }

            // The end the list scrolls to.
            Item {
                id: anchor

                objectName: "island-meeting-transcript-bottom"
                y: youLine.visible ? youLine.y + youLine.implicitHeight + 8
                                   : themLine.visible ? themLine.y + themLine.implicitHeight + 8
                                                      : parent.firstY
                width: parent.width
                height: 1
            }
        }
    }
}
