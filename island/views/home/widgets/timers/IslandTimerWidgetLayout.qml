// The medium Timer widget: the kit's header of the kind's icon and title, the time left (or the length the next start
// runs) with its caption and the round button at its end, then a row of preset lengths sharing
// the width. The chip of the countdown's asked length is black on the timer's accent; a click on
// a chip starts a new countdown of its length.
// Qt 6.4's qmllint sees neither the face's properties from its base class (so the face is held
// untyped) nor the delegates' required properties.
// qmllint disable unqualified
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: layout

    // An IslandTimerWidgetModel.
    required property var face

    readonly property real chipHeight: IslandHomeTheme.timerChipHeight
    readonly property real chipSpacing: ThemeMetrics.spacingS

    // The widget kit's header: the symbol at 13 in a column 16 wide, then the title.
    IslandWidgetHeader {
        id: header

        x: IslandHomeTheme.widgetPadding
        y: IslandHomeTheme.widgetPadding
        width: layout.width - 2 * IslandHomeTheme.widgetPadding
        symbol: layout.face.symbol
        tint: layout.face.tint
        title: layout.face.title
    }

    Item {
        id: reading

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: chips.top
        anchors.leftMargin: IslandHomeTheme.widgetPadding
        anchors.rightMargin: IslandHomeTheme.widgetPadding
        anchors.bottomMargin: layout.chipSpacing
        height: Math.max(texts.height, button.height)

        Column {
            id: texts

            anchors.left: parent.left
            anchors.bottom: parent.bottom
            width: parent.width - button.width - ThemeMetrics.spacingS
            spacing: ThemeMetrics.spacingXxs

            IslandWidgetFittedText {
                room: parent.width
                text: layout.face.value
                textFormat: Text.PlainText
                fullPixelSize: IslandHomeTheme.widgetValue
                smallestPixelSize: IslandHomeTheme.widgetValue * 0.6
                font.weight: Font.DemiBold
                color: layout.face.valueColor
                Accessible.name: layout.face.accessibilityValue
            }
            IslandWidgetFittedText {
                room: parent.width
                visible: text !== ""
                text: layout.face.caption
                textFormat: Text.PlainText
                fullPixelSize: IslandHomeTheme.widgetCaption
                smallestPixelSize: IslandHomeTheme.widgetCaption * 0.8
                font.weight: Font.Medium
                color: IslandHomeTheme.widgetCaptionColor
            }
        }
        IslandWidgetButton {
            id: button

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            symbol: layout.face.buttonSymbol
            label: layout.face.buttonLabel
            tint: layout.face.buttonTint
            isOn: layout.face.buttonOn
            onClicked: layout.face.pressButton()
        }
    }

    Row {
        id: chips

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: IslandHomeTheme.widgetPadding
        height: layout.chipHeight
        spacing: layout.chipSpacing

        Repeater {
            model: layout.face.chips

            IslandButton {
                id: chip

                required property var modelData

                width: (chips.width - (layout.face.chips.length - 1) * chips.spacing)
                       / layout.face.chips.length
                height: layout.chipHeight
                kind: IslandButtonStyle.Rounded
                cornerRadius: IslandHomeTheme.timerChipRadius
                HoverToolTip {
                    control: chip
                    hovering: chip.hovered
                    text: chip.modelData.help
                }
                Accessible.name: modelData.help
                Accessible.selected: modelData.current
                onClicked: layout.face.startLength(modelData.seconds)

                contentItem: Rectangle {
                    implicitHeight: layout.chipHeight
                    radius: IslandHomeTheme.timerChipRadius
                    color: chip.modelData.current
                           ? IslandTimerTheme.accent
                           : ThemeColours.withAlpha(ThemeColours.islandText, 0.09)

                    Text {
                        anchors.fill: parent
                        leftPadding: IslandHomeTheme.timerChipInset
                        rightPadding: IslandHomeTheme.timerChipInset
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: chip.modelData.label
                        textFormat: Text.PlainText
                        font.pixelSize: IslandHomeTheme.timerChipFont
                        font.weight: Font.DemiBold
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.round(IslandHomeTheme.timerChipFont * 0.7)
                        maximumLineCount: 1
                        color: chip.modelData.current ? ThemeColours.islandOnAccent
                                                      : ThemeColours.islandText
                    }
                }
            }
        }
    }
}
