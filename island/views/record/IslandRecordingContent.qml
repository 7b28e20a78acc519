// What the recording card and peek hold, from an IslandRecordingCardViewModel: while recording,
// the dot, the clock, "Recording…" or "Paused" over the audio symbols, the target line, Pause or
// Resume, Stop and Save and the trash, which asks once more with a red "Stop and Discard" capsule
// for 4 seconds; while saving, the saving row; after, the saved recording, the failure or the GIF.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: content

    required property IslandRecordingCardViewModel card
    property bool confirmingDiscard: false
    readonly property color tint: card.paused ? ThemeColours.islandOrange : ThemeColours.islandRecordingRed

    // The red capsule stands 4 seconds, then the trash and Pause come back.
    Timer {
        interval: 4000
        running: content.confirmingDiscard
                 && content.card.content === IslandRecordingCardViewModel.Controls
        onTriggered: content.confirmingDiscard = false
    }
    // A new recording content starts without the question.
    Connections {
        target: content.card
        function onLookChanged() {
            if (content.card.content !== IslandRecordingCardViewModel.Controls)
                content.confirmingDiscard = false
        }
    }

    component AudioSymbol: SymbolIcon {
        id: audio

        property string help

        size: 11
        weight: Font.DemiBold
        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
        Accessible.name: help
        HoverToolTip {
            control: audio
            hovering: audioHover.hovered
            text: audio.help
            delay: 500
        }

        HoverHandler {
            id: audioHover
        }
    }

    // While recording.
    Column {
        anchors.fill: parent
        visible: content.card.content === IslandRecordingCardViewModel.Controls
        spacing: ThemeMetrics.spacingL

        Row {
            width: parent.width
            height: Math.max(clock.implicitHeight, side.implicitHeight)
            spacing: ThemeMetrics.spacingL

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 12
                height: 12
                radius: ThemeMetrics.islandRecordingBadgeRadius
                color: content.tint
                opacity: content.card.paused ? 1 : 0.95
            }
            Text {
                id: clock

                anchors.verticalCenter: parent.verticalCenter
                text: content.card.clock
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.islandRecordingClockFont
                font.weight: Font.DemiBold
                color: ThemeColours.islandText
            }
            Item {
                width: Math.max(0, parent.width - 12 - clock.width - side.width - 3 * parent.spacing)
                height: 1
            }
            Column {
                id: side

                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.islandRecordingTightSpacing

                Text {
                    anchors.right: parent.right
                    text: content.card.statusWord
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                    color: content.tint
                }
                Row {
                    anchors.right: parent.right
                    spacing: ThemeMetrics.spacingS

                    AudioSymbol {
                        symbol: content.card.microphoneSymbol
                        help: content.card.microphoneHelp
                    }
                    AudioSymbol {
                        symbol: content.card.systemAudioSymbol
                        help: content.card.systemAudioHelp
                    }
                }
            }
        }

        Row {
            width: parent.width
            spacing: ThemeMetrics.spacingS

            SymbolIcon {
                anchors.verticalCenter: parent.verticalCenter
                symbol: content.card.targetSymbol
                size: 12
                weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 18
                text: content.card.caption
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                maximumLineCount: 1
                elide: Text.ElideMiddle
            }
        }

        Item {
            width: 1
            height: Math.max(0, parent.height - 2 * parent.spacing - 40 - 16 - controls.height
                                - parent.spacing)
        }

        Item {
            id: controls

            width: parent.width
            height: 28

            Row {
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                spacing: ThemeMetrics.spacingM

                IslandCapsuleButton {
                    visible: !content.confirmingDiscard
                    title: content.card.pauseTitle
                    symbol: content.card.pauseSymbol
                    onClicked: content.card.togglePause()
                }
                IslandCapsuleButton {
                    title: qsTr("Stop and Save")
                    symbol: "stop.fill"
                    onClicked: content.card.stop()
                }
            }

            IslandIconButton {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !content.confirmingDiscard
                symbol: "trash"
                size: 12
                help: qsTr("Stop and Discard")
                onClicked: content.confirmingDiscard = true
            }

            IslandButton {
                id: confirm

                objectName: "discardConfirm"

                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                kind: IslandButtonStyle.Capsule
                visible: opacity > 0
                enabled: content.confirmingDiscard
                opacity: content.confirmingDiscard ? 1 : 0
                scale: content.confirmingDiscard ? 1 : 0.9
                transformOrigin: Item.Right
                Accessible.name: qsTr("Stop and Discard")
                onClicked: {
                    content.confirmingDiscard = false
                    content.card.discard()
                }

                Behavior on opacity {
                    NumberAnimation {
                        duration: ThemeMotion.spring020.duration
                        easing: ThemeMotion.spring020.easing
                    }
                }
                Behavior on scale {
                    NumberAnimation {
                        duration: ThemeMotion.spring020.duration
                        easing: ThemeMotion.spring020.easing
                    }
                }

                contentItem: Rectangle {
                    implicitWidth: discardText.implicitWidth + 24
                    implicitHeight: 28
                    radius: height / 2
                    color: ThemeColours.withAlpha(ThemeColours.islandRecordingRed, 0.85)

                    Text {
                        id: discardText

                        anchors.centerIn: parent
                        text: qsTr("Stop and Discard")
                        textFormat: Text.PlainText
                        font.pixelSize: ThemeType.fontCallout
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandText
                        maximumLineCount: 1
                    }
                }
            }
        }
    }

    // While the file is saved.
    Row {
        anchors.fill: parent
        visible: content.card.content === IslandRecordingCardViewModel.Saving
        spacing: ThemeMetrics.spacingL

        ProgressSpinner {
            anchors.verticalCenter: parent.verticalCenter
            width: 16
            height: 16
            color: ThemeColours.islandText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Saving the recording…")
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.islandRecordingTitleFont
            font.weight: Font.DemiBold
            color: ThemeColours.islandText
        }
    }

    // After a recording.
    Loader {
        anchors.fill: parent
        active: content.card.content === IslandRecordingCardViewModel.Result
                || content.card.content === IslandRecordingCardViewModel.Gif

        sourceComponent: IslandRecordingResultView {
            card: content.card
            gif: content.card.content === IslandRecordingCardViewModel.Gif
        }
    }

    // A recording that could not start.
    Row {
        anchors.fill: parent
        visible: content.card.content === IslandRecordingCardViewModel.Failure
        spacing: ThemeMetrics.spacingXl

        Rectangle {
            width: 40
            height: 40
            radius: ThemeMetrics.islandRecordingCapsuleRadius
            color: ThemeColours.withAlpha(ThemeColours.islandText, 0.08)

            SymbolIcon {
                anchors.centerIn: parent
                symbol: content.card.failureSymbol
                size: 20
                weight: Font.Medium
                color: ThemeColours.islandRecordingRed
            }
        }

        Column {
            width: parent.width - 40 - parent.spacing
            height: parent.height
            spacing: ThemeMetrics.spacingXs

            Item {
                width: parent.width
                height: title.implicitHeight

                Text {
                    id: title

                    anchors.left: parent.left
                    anchors.right: failureClose.left
                    text: content.card.failureTitle
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.islandRecordingTitleFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                    wrapMode: Text.WordWrap
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                IslandIconButton {
                    id: failureClose

                    anchors.right: parent.right
                    anchors.rightMargin: -ThemeMetrics.spacingXs
                    y: -4
                    symbol: "xmark"
                    size: 10
                    help: qsTr("Close")
                    onClicked: content.card.dismiss()
                }
            }
            Text {
                width: parent.width
                text: content.card.failureMessage
                textFormat: Text.PlainText
                font.pixelSize: ThemeType.fontCallout
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                wrapMode: Text.WordWrap
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                width: 1
                height: 6
            }
            // The failure's ways on: the privacy page for a refused screen; for a folder it may not
            // write, the folder setting and the folder itself.
            Row {
                spacing: ThemeMetrics.spacingS

                IslandCapsuleButton {
                    visible: content.card.offersPrivacySettings
                    title: qsTr("Open Privacy Settings…")
                    onClicked: content.card.openPrivacySettings()
                }
                IslandCapsuleButton {
                    visible: content.card.offersFolderSettings
                    title: qsTr("Change Folder…")
                    onClicked: content.card.openFolderSettings()
                }
                IslandCapsuleButton {
                    visible: content.card.offersFolder
                    title: qsTr("Show Folder")
                    onClicked: content.card.showFolder()
                }
            }
        }
    }
}
