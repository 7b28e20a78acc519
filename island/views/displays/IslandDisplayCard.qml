// One display's card on the Displays page: its kind's glyph, its name and the first of its texts
// (size, "Main display", "Off") that fits, a round turn-off button while it is on (dimmed and
// explained when it may not be turned off), then its brightness slider and level, or, while it is
// off, "Turn On" or the keep-off question counting down to its deadline. A wide card (320 points
// and more) sets the name beside the glyph and shows the level large; a narrow one stacks them.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

IslandCard {
    id: card

    // One entry of the page model's rows.
    property var display: ({})
    property int row: -1
    property bool wide: false
    // The page's model: the card's controls act through it.
    property IslandDisplaysPageModel page
    // The current time in ms of the epoch, ticking once a second while a question is open.
    property real now: Date.now()
    readonly property bool asked: card.display.askedUntil > 0
    readonly property real textOpacity: card.display.isOn ? 1 : 0.55

    Accessible.role: Accessible.Grouping
    Accessible.name: card.display.name

    Timer {
        interval: 1000
        repeat: true
        running: card.asked
        triggeredOnStart: true
        onTriggered: card.now = Date.now()
    }

    TextMetrics {
        id: longSubtitle

        font.pixelSize: IslandDisplaysTheme.subtitleFont
        text: card.display.subtitles ? card.display.subtitles[0] : ""
    }

    // The header at the top, the controls at the bottom.
    Item {
        id: body

        anchors.fill: parent
        anchors.margins: IslandDisplaysTheme.cardPadding

        // Wide: glyph, name block, power button in one row. Narrow: glyph and power above the
        // name block.
        Item {
            width: body.width
            height: card.wide ? Math.max(glyph.height, nameBlock.height)
                              : glyph.height + IslandDisplaysTheme.narrowHeaderGap + nameBlock.height

            Rectangle {
                id: glyph

                width: IslandDisplaysTheme.glyphTile
                height: width
                y: card.wide ? (parent.height - height) / 2 : 0
                radius: IslandDisplaysTheme.glyphRadius
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)
                Accessible.ignored: true

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: card.display.symbol || ""
                    size: IslandDisplaysTheme.glyphFont
                    weight: Font.DemiBold
                    color: ThemeColours.withAlpha(ThemeColours.islandText, card.display.isOn ? 0.9 : 0.4)
                }
            }

            Column {
                id: nameBlock

                x: card.wide ? glyph.width + ThemeMetrics.spacingL : 0
                y: card.wide ? (parent.height - height) / 2
                             : glyph.height + IslandDisplaysTheme.narrowHeaderGap
                width: parent.width - x - (card.wide && power.visible ? power.width
                                                                        + ThemeMetrics.spacingXs : 0)
                spacing: ThemeMetrics.spacingHairline
                Accessible.role: Accessible.StaticText
                Accessible.name: card.display.name + ", " + subtitle.text
                HoverToolTip {
                    control: nameBlock
                    hovering: nameHover.hovered
                    text: card.display.name
                    delay: 0
                }

                HoverHandler {
                    id: nameHover
                }

                Text {
                    width: parent.width
                    text: card.display.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    color: ThemeColours.withAlpha(ThemeColours.islandText, card.textOpacity)
                    font.pixelSize: IslandDisplaysTheme.nameFont
                    font.weight: Font.DemiBold
                }
                Text {
                    id: subtitle

                    // The first text that fits on one line; the last one when none does.
                    text: {
                        const texts = card.display.subtitles || []
                        if (texts.length === 0)
                            return ""
                        return longSubtitle.advanceWidth <= nameBlock.width
                               ? texts[0] : texts[texts.length - 1]
                    }
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                    font.pixelSize: IslandDisplaysTheme.subtitleFont
                }
            }

            IslandButton {
                id: power

                visible: card.display.isOn === true
                enabled: !card.display.refused
                kind: IslandButtonStyle.Tool
                x: parent.width - width
                y: card.wide ? (parent.height - height) / 2 : (glyph.height - height) / 2
                Accessible.name: card.display.turnOffName || ""
                HoverToolTip {
                    control: power
                    hovering: power.hovered
                    text: card.display.turnOffHelp || ""
                    delay: 0
                }
                onClicked: card.page.turnOff(card.row)

                contentItem: Rectangle {
                    implicitWidth: IslandDisplaysTheme.powerButton
                    implicitHeight: IslandDisplaysTheme.powerButton
                    radius: width / 2
                    color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)

                    IslandSymbol {
                        anchors.centerIn: parent
                        symbol: "power"
                        size: IslandDisplaysTheme.powerFont
                        weight: Font.Bold
                        color: powerTint.color

                        IslandHoverColor {
                            id: powerTint

                            resting: ThemeColours.withAlpha(ThemeColours.islandText,
                                                            card.display.refused ? 0.3 : 0.8)
                            hovered: ThemeColours.islandText
                        }
                    }
                }
            }
        }

        // The controls of a display that is on.
        Column {
            visible: card.display.isOn === true
            anchors.bottom: parent.bottom
            width: body.width
            spacing: card.wide ? ThemeMetrics.spacingM : IslandDisplaysTheme.narrowControlsGap

            Row {
                visible: card.wide || card.display.dimmed === true
                spacing: ThemeMetrics.spacingL

                Text {
                    id: widePercent

                    visible: card.wide
                    text: card.display.percent || ""
                    textFormat: Text.PlainText
                    color: ThemeColours.islandText
                    font.pixelSize: IslandDisplaysTheme.widePercentFont
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
                Text {
                    id: dimmingTag

                    anchors.baseline: widePercent.visible ? widePercent.baseline : undefined
                    visible: card.display.dimmed === true
                    text: qsTr("Dimmed by Korvane")
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                    font.pixelSize: IslandDisplaysTheme.tagFont
                    font.weight: Font.Medium

                    HoverHandler {
                        id: tagHover
                    }

                    HoverToolTip {
                        control: dimmingTag
                        hovering: tagHover.hovered
                        text: qsTr("This display doesn't let its own brightness be set, so "
                                   + "Korvane dims the picture instead.")
                    }
                }
            }

            Row {
                id: unsettableRow

                width: parent.width
                spacing: ThemeMetrics.spacingM

                HoverHandler {
                    id: rowHover
                }

                IslandBrightnessSlider {
                    width: parent.width - (narrowPercent.visible ? narrowPercent.width
                                                                   + parent.spacing : 0)
                    height: ThemeMetrics.islandDisplaySlider
                    value: card.display.level || 0
                    hasValue: card.display.hasLevel === true
                    isEnabled: card.display.adjustable === true
                    label: card.display.sliderName || ""
                    valueText: card.display.percent || ""
                    onChangeRequested: level => card.page.setLevel(card.row, level)
                }
                Text {
                    id: narrowPercent

                    visible: !card.wide
                    anchors.verticalCenter: parent.verticalCenter
                    width: IslandDisplaysTheme.narrowPercentWidth
                    horizontalAlignment: Text.AlignRight
                    text: card.display.percent || ""
                    textFormat: Text.PlainText
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                    font.pixelSize: IslandDisplaysTheme.narrowPercentFont
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }

                HoverToolTip {
                    control: unsettableRow
                    hovering: !card.display.settable && rowHover.hovered
                    text: qsTr("Brightness can't be changed on this display.")
                }
            }
        }

        // The controls of a display that is off: the keep-off question, or "Turn On".
        Column {
            visible: card.display.isOn === false && card.asked
            anchors.bottom: parent.bottom
            spacing: IslandDisplaysTheme.questionGap

            Text {
                text: IslandDisplaysLook.backOnText(card.display.askedUntil, card.now)
                textFormat: Text.PlainText
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.6)
                font.pixelSize: IslandDisplaysTheme.subtitleFont
                font.weight: Font.Medium
            }
            Row {
                spacing: ThemeMetrics.spacingS

                IslandRoundButton {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: "power"
                    diameter: ThemeMetrics.islandDisplayRoundButton
                    help: qsTr("Turn On")
                    onClicked: card.page.turnOn(card.row)
                }
                IslandCapsuleButton {
                    anchors.verticalCenter: parent.verticalCenter
                    title: qsTr("Keep Off")
                    onClicked: card.page.keepOff(card.row)
                }
            }
        }

        IslandCapsuleButton {
            visible: card.display.isOn === false && !card.asked
            anchors.bottom: parent.bottom
            title: qsTr("Turn On")
            symbol: "power"
            Accessible.name: card.display.turnOnName || ""
            onClicked: card.page.turnOn(card.row)
        }
    }
}
