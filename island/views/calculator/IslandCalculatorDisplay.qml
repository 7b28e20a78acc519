// The calculator's display card: the toolbar, the tape, the entry line and the preview line,
// right-aligned, with an orange border while the calculator holds the keyboard. A click on the
// card takes the keyboard.
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: display

    required property IslandCalculatorPageModel calculator
    property bool scrolls: true

    IslandCardBackground {
        anchors.fill: parent
        cornerRadius: IslandCalculatorLook.cardRadius
    }

    // Under everything else: a click that no control takes.
    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: display.calculator.startTyping()
    }

    Column {
        anchors.fill: parent
        anchors.margins: IslandCalculatorLook.displayPadding
        spacing: 0

        IslandCalculatorToolbar {
            width: parent.width
            height: IslandCalculatorLook.toolbarHeight
            calculator: display.calculator
        }

        IslandCalculatorTape {
            width: parent.width
            height: parent.height - IslandCalculatorLook.toolbarHeight - IslandCalculatorLook.entryHeight
                    - IslandCalculatorLook.previewHeight
            topPadding: IslandCalculatorLook.tapeTopPadding
            calculator: display.calculator
            scrolls: display.scrolls
        }

        // The entry line: the answer, a dim 0, or the line with a dim ")" per open bracket.
        Text {
            width: parent.width
            height: IslandCalculatorLook.entryHeight
            text: display.calculator.entryStyled
            textFormat: Text.StyledText
            color: display.calculator.entryDim ? ThemeColours.withAlpha(ThemeColours.islandText, 0.3) : ThemeColours.islandText
            font.pixelSize: IslandCalculatorLook.entryFont
            font.weight: Font.Medium
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: IslandCalculatorLook.entryFont * 0.45
            elide: Text.ElideLeft
            maximumLineCount: 1
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Result")
            Accessible.description: display.calculator.entryValue
        }

        // The preview line: the angle badge, then the error or the live result.
        Item {
            width: parent.width
            height: IslandCalculatorLook.previewHeight

            Rectangle {
                id: badge

                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: display.calculator.badge !== ""
                width: badgeText.implicitWidth + 2 * IslandCalculatorLook.badgePadding
                height: IslandCalculatorLook.badgeHeight
                radius: height / 2
                color: "transparent"
                border.width: 1
                border.color: ThemeColours.withAlpha(ThemeColours.islandText, 0.25)

                Text {
                    id: badgeText

                    anchors.centerIn: parent
                    text: display.calculator.badge
                    textFormat: Text.PlainText
                    font.pixelSize: IslandCalculatorLook.badgeFont
                    font.weight: Font.Bold
                    font.letterSpacing: 0.5
                    color: ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                }

                HoverHandler {
                    id: badgeHover
                }
                HoverToolTip {
                    control: badge
                    hovering: badgeHover.hovered
                    text: display.calculator.badgeTooltip
                    delay: 0
                }
            }

            Text {
                anchors.left: badge.visible ? badge.right : parent.left
                anchors.leftMargin: badge.visible ? IslandCalculatorLook.previewSpacing : 0
                anchors.right: parent.right
                anchors.rightMargin: IslandCalculatorLook.previewPadding
                anchors.verticalCenter: parent.verticalCenter
                text: display.calculator.previewText
                textFormat: Text.PlainText
                color: display.calculator.previewIsError ? IslandCalculatorLook.accent
                                                         : ThemeColours.withAlpha(ThemeColours.islandText, 0.45)
                font.pixelSize: IslandCalculatorLook.previewFont
                font.weight: Font.Medium
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: IslandCalculatorLook.previewFont * (display.calculator.previewIsError ? 0.8 : 0.7)
                maximumLineCount: 1
                horizontalAlignment: Text.AlignRight
            }
        }
    }

    // The border while the calculator takes the keyboard; it takes no clicks.
    Rectangle {
        anchors.fill: parent
        radius: IslandCalculatorLook.cardRadius
        color: "transparent"
        border.width: IslandCalculatorLook.typingBorder
        border.color: IslandCalculatorLook.accent
        opacity: display.calculator.typing ? 0.7 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 150
                easing.type: Easing.OutQuad
            }
        }
    }
}
