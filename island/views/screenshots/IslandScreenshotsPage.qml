// The island's Screenshots page: the capture column (the modes, the timer row and the two
// setting capsules, copying every screenshot to the clipboard and saving every one into the
// folder) beside the shelf column ("Recent" with the count and the two-click Clear, over the
// shelf strip or, while the shelf is empty, the card saying that none is kept yet or that
// keeping is off). Over both lies the open detail of one shelf screenshot: its result card,
// beside its card; a click anywhere else closes it.
// Qt 6.4's qmllint takes ids used inside this file's delegates and components for unqualified names.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: page

    // The island content's view model (or a preview's), which hands the page its model.
    property var viewModel
    readonly property IslandScreenshotsPageModel shots: viewModel ? viewModel.screenshots : null

    implicitWidth: 784
    implicitHeight: 196
    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Screenshots")

    Loader {
        anchors.fill: parent
        active: page.shots !== null

        sourceComponent: Item {
            Row {
                anchors.fill: parent
                spacing: ThemeMetrics.spacingXxl

                Column {
                    id: captureColumn

                    width: 322
                    spacing: ThemeMetrics.spacingL

                    IslandPanelTitle {
                        height: 14
                        text: qsTr("Capture")
                    }
                    IslandScreenshotModes {
                        screenshot: page.shots.tools
                    }
                    IslandScreenshotTimerRow {
                        width: captureColumn.width
                        screenshot: page.shots.tools
                    }
                    Row {
                        spacing: ThemeMetrics.spacingS

                        Repeater {
                            model: page.shots.capsules

                            IslandButton {
                                id: capsule

                                required property var modelData
                                required property int index

                                anchors.verticalCenter: parent.verticalCenter
                                kind: IslandButtonStyle.Capsule
                                checkable: false
                                Accessible.name: modelData.title
                                Accessible.description: modelData.help
                                Accessible.checkable: true
                                Accessible.checked: modelData.on
                                HoverToolTip {
                                    control: capsule
                                    hovering: capsule.hovered
                                    text: capsule.modelData.help
                                    delay: 500
                                }
                                onClicked: page.shots.toggleCapsule(index)

                                contentItem: Rectangle {
                                    implicitWidth: Math.min(label.implicitWidth + 20, 156)
                                    implicitHeight: 28
                                    radius: height / 2
                                    color: capsule.modelData.on ? IslandScreenshotsTheme.accent
                                                                : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.09)

                                    Row {
                                        id: label

                                        anchors.centerIn: parent
                                        width: Math.min(implicitWidth, parent.width - 20)
                                        spacing: IslandScreenshotsTheme.rowSpacing

                                        SymbolIcon {
                                            id: mark

                                            anchors.verticalCenter: parent.verticalCenter
                                            symbol: capsule.modelData.on ? "checkmark" : capsule.modelData.symbol
                                            size: 10
                                            weight: Font.Bold
                                            color: capsule.modelData.on ? "black"
                                                                        : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                                        }
                                        Text {
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.min(implicitWidth, 136 - mark.width - label.spacing)
                                            text: capsule.modelData.title
                                            textFormat: Text.PlainText
                                            elide: Text.ElideMiddle
                                            maximumLineCount: 1
                                            font.pixelSize: ThemeType.fontCallout
                                            font.weight: Font.DemiBold
                                            color: capsule.modelData.on ? "black"
                                                                        : ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Column {
                    id: shelfColumn

                    width: parent.width - captureColumn.width - parent.spacing
                    height: parent.height
                    spacing: ThemeMetrics.spacingL

                    Item {
                        width: parent.width
                        height: 14

                        Row {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: ThemeMetrics.spacingS

                            IslandPanelTitle {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTr("Recent")
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: page.shots.count > 0
                                text: page.shots.count.toString()
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontSubheadline
                                font.bold: true
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                            }
                        }

                        IslandButton {
                            id: clearButton

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            visible: page.shots.count > 0 && !page.shots.confirmingClear
                            kind: IslandButtonStyle.Text
                            Accessible.name: qsTr("Clear")
                            onClicked: page.shots.askClear()

                            contentItem: Text {
                                text: qsTr("Clear")
                                textFormat: Text.PlainText
                                font.pixelSize: ThemeType.fontCallout
                                font.weight: Font.DemiBold
                                color: clearTint.color

                                IslandHoverColor {
                                    id: clearTint

                                    resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.55)
                                    hovered: ThemeColours.withAlpha(ThemeColours.islandText, 0.9)
                                }
                            }

                            HoverToolTip {
                                control: clearButton
                                hovering: clearButton.hovered
                                text: qsTr("Clear Recent Screenshots")
                            }
                        }

                        // The red confirmation grows out of the header's trailing end and fades.
                        Item {
                            readonly property bool shown: page.shots.count > 0
                                                          && page.shots.confirmingClear

                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: confirm.implicitWidth
                            height: confirm.implicitHeight
                            opacity: shown ? 1 : 0
                            scale: shown ? 1 : 0.9
                            transformOrigin: Item.Right
                            visible: opacity > 0
                            enabled: shown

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

                            IslandButton {
                                id: confirm

                                kind: IslandButtonStyle.Capsule
                                Accessible.name: qsTr("Clear Recent Screenshots")
                                onClicked: {
                                    page.shots.clear()
                                    clearedIn.restart()
                                }

                                contentItem: Rectangle {
                                    implicitWidth: confirmLabel.implicitWidth + 18
                                    implicitHeight: 20
                                    radius: height / 2
                                    color: ThemeColours.withAlpha(ThemeColours.stopRed, 0.85)

                                    Text {
                                        id: confirmLabel

                                        anchors.centerIn: parent
                                        text: qsTr("Clear Recent Screenshots")
                                        textFormat: Text.PlainText
                                        maximumLineCount: 1
                                        font.pixelSize: ThemeType.fontSubheadline
                                        font.weight: Font.DemiBold
                                        color: ThemeColours.islandText
                                    }
                                }

                                HoverToolTip {
                                    control: confirm
                                    hovering: confirm.hovered
                                    text: qsTr("Removes them from this page. Screenshots saved in a folder stay where they are.")
                                }
                            }
                        }
                    }

                    IslandCard {
                        id: emptyCard

                        visible: page.shots.count === 0
                        width: parent.width
                        height: parent.height - 14 - parent.spacing

                        // Cleared from here, the shelf gives way to the card on the clear's
                        // 0.25 s spring.
                        NumberAnimation {
                            id: clearedIn

                            target: emptyCard
                            property: "opacity"
                            from: 0
                            to: 1
                            duration: ThemeMotion.spring025.duration
                            easing: ThemeMotion.spring025.easing
                        }

                        Column {
                            anchors.centerIn: parent
                            width: parent.width - 40
                            spacing: ThemeMetrics.spacingS

                            SymbolIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                symbol: "photo.on.rectangle.angled"
                                size: 22
                                weight: Font.Medium
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.35)
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: page.shots.messageTitle
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: IslandScreenshotsTheme.messageFont
                                font.weight: Font.DemiBold
                                color: ThemeColours.islandText
                            }
                            Text {
                                visible: text !== ""
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: page.shots.messageBody
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font.pixelSize: ThemeType.fontCallout
                                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                            }
                            IslandCapsuleButton {
                                anchors.horizontalCenter: parent.horizontalCenter
                                visible: page.shots.offersKeeping
                                title: qsTr("Keep Recent Screenshots")
                                symbol: "tray.and.arrow.down"
                                onClicked: page.shots.keepRecents()
                            }
                        }
                    }

                    Loader {
                        id: shelf

                        active: page.shots.count > 0
                        width: parent.width
                        height: 2 * page.shots.cardHeight + 8

                        sourceComponent: IslandScreenshotShelfStrip {
                            shots: page.shots
                        }
                    }
                }
            }

            // The open detail, beside its card; a click anywhere else on the page closes it.
            Item {
                id: detail

                readonly property rect card: {
                    page.shots.detailShot
                    page.shots.records
                    return page.shots.detailShot !== "" && shelf.item
                           ? shelf.item.cardBounds(page.shots.detailShot, page) : Qt.rect(0, 0, 0, 0)
                }
                readonly property point origin: page.shots.detailOrigin(card.x, card.y, card.width,
                                                                        card.height, page.width, page.height)

                anchors.fill: parent
                visible: page.shots.detailShot !== "" && card.width > 0

                MouseArea {
                    anchors.fill: parent
                    Accessible.ignored: true
                    onClicked: page.shots.closeDetail()
                    // The wheel still reaches the strip beneath, whose movement closes the detail.
                    onWheel: wheel => wheel.accepted = false
                }

                // The detail fades in as it opens; it goes at once.
                NumberAnimation {
                    id: fadeIn

                    target: panel
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: ThemeMotion.spring018.duration
                    easing: ThemeMotion.spring018.easing
                }
                Connections {
                    target: page.shots
                    function onDetailChanged() {
                        if (page.shots.detailShot !== "")
                            fadeIn.restart()
                    }
                }

                IslandPanelCard {
                    id: panel

                    x: detail.origin.x
                    y: detail.origin.y
                    width: page.shots.detailWidth
                    pointsUp: true
                    pointerX: 0
                    showsPointer: false

                    IslandScreenshotResult {
                        width: panel.width - 2 * panel.padding
                        height: page.shots.detailHeight - 2 * panel.padding
                        card: page.shots.detailCard
                        hostCloses: true
                        onClosed: page.shots.closeDetail()
                    }
                }
            }
        }
    }
}
