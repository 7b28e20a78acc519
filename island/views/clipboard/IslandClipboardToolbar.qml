// The Clipboard page's toolbar: the filter switch (with its symbols where the width allows), the
// card density switch (hidden while Clear History asks for confirmation), the status control
// (Pause, or the amber Paused / Not Allowed capsule) and the two-step Clear History.
// qmllint disable deferred-property-id
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: toolbar

    required property IslandClipboardPageModel clipboard

    implicitHeight: IslandClipboardLook.toolbarHeight

    // The filter switch: its symbols shown where the width allows them.
    Rectangle {
        id: filterTrack

        readonly property bool showsSymbols: withSymbols.implicitWidth + 2 * IslandClipboardLook.trackPadding
                                             <= toolbar.width - trailing.width - IslandClipboardLook.gap

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: segments.implicitWidth + 2 * IslandClipboardLook.trackPadding
        implicitHeight: segments.implicitHeight + 2 * IslandClipboardLook.trackPadding
        radius: IslandClipboardLook.trackRadius
        color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.06)

        Row {
            id: segments

            anchors.centerIn: parent
            spacing: IslandClipboardLook.tinyGap

            Repeater {
                model: toolbar.clipboard.filters

                IslandButton {
                    id: segment

                    required property var modelData

                    kind: IslandButtonStyle.Rounded
                    cornerRadius: IslandClipboardLook.segmentRadius
                    Accessible.name: segment.modelData.title
                    Accessible.selected: segment.modelData.selected
                    onClicked: toolbar.clipboard.selectFilter(segment.modelData.id)

                    contentItem: Rectangle {
                        implicitWidth: segmentFace.implicitWidth + 2 * IslandClipboardLook.segmentPadding
                        implicitHeight: IslandClipboardLook.segmentHeight
                        radius: IslandClipboardLook.segmentRadius
                        color: segment.modelData.selected ? ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.18) : "transparent"

                        Row {
                            id: segmentFace

                            anchors.centerIn: parent
                            spacing: IslandClipboardLook.smallGap

                            SymbolIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: filterTrack.showsSymbols && segment.modelData.symbol !== ""
                                symbol: segment.modelData.symbol
                                size: IslandClipboardLook.smallSymbol
                                weight: Font.DemiBold
                                color: segmentLabel.color
                            }
                            Text {
                                id: segmentLabel

                                anchors.verticalCenter: parent.verticalCenter
                                text: segment.modelData.title
                                textFormat: Text.PlainText
                                font.pixelSize: IslandClipboardLook.labelFont
                                font.weight: Font.DemiBold
                                color: segment.modelData.selected ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                            }
                        }
                    }
                }
            }
        }
    }

    // The filter switch's width with its symbols: one segment each, padded as the track pads.
    Row {
        id: withSymbols

        visible: false
        spacing: IslandClipboardLook.tinyGap
        Repeater {
            model: toolbar.clipboard.filters
            Row {
                required property var modelData

                spacing: IslandClipboardLook.smallGap
                leftPadding: IslandClipboardLook.segmentPadding
                rightPadding: IslandClipboardLook.segmentPadding
                Item {
                    width: parent.modelData.symbol !== "" ? IslandClipboardLook.smallSymbol : 0
                    height: 1
                }
                Text {
                    text: parent.modelData.title
                    font.pixelSize: IslandClipboardLook.labelFont
                    font.weight: Font.DemiBold
                }
            }
        }
    }

    Row {
        id: trailing

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandClipboardLook.gap

        // The density switch.
        Rectangle {
            visible: !toolbar.clipboard.confirmingClear
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: densities.implicitWidth + 2 * IslandClipboardLook.trackPadding
            implicitHeight: densities.implicitHeight + 2 * IslandClipboardLook.trackPadding
            radius: IslandClipboardLook.trackRadius
            color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.06)

            Row {
                id: densities

                anchors.centerIn: parent
                spacing: IslandClipboardLook.tinyGap

                Repeater {
                    model: [
                        { compact: true, title: qsTr("Compact Cards"), symbol: "square.grid.3x2" },
                        { compact: false, title: qsTr("Large Cards"), symbol: "rectangle.split.3x1" }
                    ]

                    IslandButton {
                        id: density

                        required property var modelData
                        readonly property bool selected: toolbar.clipboard.compact === density.modelData.compact

                        kind: IslandButtonStyle.Rounded
                        cornerRadius: IslandClipboardLook.segmentRadius
                        Accessible.name: density.modelData.title
                        Accessible.selected: selected
                        HoverToolTip {
                            control: density
                            hovering: density.hovered
                            text: density.modelData.title
                            delay: 0
                        }
                        onClicked: toolbar.clipboard.setCompact(density.modelData.compact)

                        contentItem: Rectangle {
                            implicitWidth: IslandClipboardLook.controlHeight
                            implicitHeight: IslandClipboardLook.segmentHeight
                            radius: IslandClipboardLook.segmentRadius
                            color: density.selected ? ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.18) : "transparent"

                            SymbolIcon {
                                anchors.centerIn: parent
                                symbol: density.modelData.symbol
                                size: IslandClipboardLook.smallSymbol + 1
                                weight: Font.DemiBold
                                color: density.selected ? ThemeColours.islandText : ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                            }
                        }
                    }
                }
            }
        }

        // The status control: Pause while recording, else the amber capsule saying why not.
        IslandButton {
            id: status

            readonly property bool recording: toolbar.clipboard.status === "recording"
            readonly property string title: toolbar.clipboard.status === "paused" ? qsTr("Paused") : qsTr("Not Allowed")

            anchors.verticalCenter: parent.verticalCenter
            kind: recording ? IslandButtonStyle.Tool : IslandButtonStyle.Capsule
            Accessible.name: recording ? qsTr("Pause Clipboard History") : title
            HoverToolTip {
                control: status
                hovering: status.hovered
                text: status.recording ? qsTr("Pause Clipboard History")
                      : toolbar.clipboard.status === "paused" ? qsTr("Resume Clipboard History")
                      : qsTr("This session doesn't let Korvane read what you copy: it keeps a history in an X11 session.")
                delay: 0
            }
            onClicked: {
                if (recording)
                    toolbar.clipboard.pause()
                else if (toolbar.clipboard.status === "paused")
                    toolbar.clipboard.turnOn()
                else
                    toolbar.clipboard.openPrivacySettings()
            }

            contentItem: Rectangle {
                implicitWidth: status.recording ? IslandClipboardLook.controlHeight : statusFace.implicitWidth + 2 * IslandClipboardLook.statusPadding
                implicitHeight: IslandClipboardLook.controlHeight
                radius: height / 2
                color: status.recording ? ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1) : IslandClipboardLook.amber

                SymbolIcon {
                    anchors.centerIn: parent
                    visible: status.recording
                    symbol: "pause.fill"
                    size: IslandClipboardLook.smallSymbol + 1
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
                Row {
                    id: statusFace

                    anchors.centerIn: parent
                    visible: !status.recording
                    spacing: IslandClipboardLook.smallGap

                    SymbolIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: toolbar.clipboard.status === "paused" ? "play.fill" : "exclamationmark.triangle.fill"
                        size: IslandClipboardLook.smallSymbol
                        weight: Font.Bold
                        color: ThemeColours.islandCapsuleContent
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: status.title
                        textFormat: Text.PlainText
                        font.pixelSize: IslandClipboardLook.labelFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.islandCapsuleContent
                    }
                }
            }
        }

        // Clear History: the trash, then the red capsule that removes every unpinned clip.
        IslandButton {
            id: clearHistoryButton

            visible: !toolbar.clipboard.confirmingClear
            anchors.verticalCenter: parent.verticalCenter
            enabled: toolbar.clipboard.clearEnabled
            kind: IslandButtonStyle.Tool
            Accessible.name: qsTr("Clear History")
            onClicked: toolbar.clipboard.askClear()

            contentItem: Rectangle {
                implicitWidth: IslandClipboardLook.controlHeight
                implicitHeight: IslandClipboardLook.controlHeight
                radius: height / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: "trash"
                    size: IslandClipboardLook.smallSymbol + 1
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                }
            }

            HoverToolTip {
                control: clearHistoryButton
                hovering: clearHistoryButton.hovered
                text: qsTr("Clear History")
            }
        }
        // Room for the confirmation, which stands over the toolbar's trailing end.
        Item {
            visible: toolbar.clipboard.confirmingClear
            width: confirmation.width
            height: 1
        }
    }

    // The red capsule that removes every unpinned clip, in the trash's place; pressed, it goes
    // at once.
    IslandConfirmationReveal {
        id: confirmation

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        shown: toolbar.clipboard.confirmingClear

        IslandButton {
            id: confirmClearButton

            kind: IslandButtonStyle.Capsule
            Accessible.name: qsTr("Clear History")
            onClicked: {
                confirmation.goAtOnce()
                toolbar.clipboard.confirmClear()
            }

            contentItem: Rectangle {
                implicitWidth: confirmLabel.implicitWidth + 2 * IslandClipboardLook.confirmPadding
                implicitHeight: IslandClipboardLook.controlHeight
                radius: height / 2
                color: IslandClipboardLook.confirmRed

                Text {
                    id: confirmLabel

                    anchors.centerIn: parent
                    text: qsTr("Clear History")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandClipboardLook.labelFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                }
            }

            HoverToolTip {
                control: confirmClearButton
                hovering: confirmClearButton.hovered
                text: qsTr("Removes every clip that isn't pinned")
            }
        }
    }
}
