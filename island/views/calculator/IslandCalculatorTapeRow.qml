// One record of the calculator's tape: its expression (cut at its head where the row is short)
// and "= value"; a click puts the value into the line, and the copy button over the row's leading
// gap, shown while the pointer is over the row, copies it.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: row

    // A map of the page model's tape: expression, value, tooltip, accessibleName.
    required property var record

    signal use()
    signal copy()

    implicitHeight: IslandCalculatorLook.tapeRowHeight

    HoverHandler {
        id: hover
    }

    IslandButton {
        id: body

        anchors.fill: parent
        kind: IslandButtonStyle.Rounded
        cornerRadius: IslandCalculatorLook.tapeRowRadius
        Accessible.name: row.record.accessibleName
        HoverToolTip {
            control: body
            hovering: body.hovered
            text: row.record.tooltip
            delay: 0
        }
        onClicked: row.use()

        contentItem: Item {
            implicitHeight: IslandCalculatorLook.tapeRowHeight

            Text {
                id: value

                anchors.right: parent.right
                anchors.rightMargin: IslandCalculatorLook.tapeRowPadding
                anchors.verticalCenter: parent.verticalCenter
                text: row.record.value
                textFormat: Text.PlainText
                font.pixelSize: IslandCalculatorLook.tapeFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                maximumLineCount: 1
            }
            Text {
                anchors.right: value.left
                anchors.rightMargin: IslandCalculatorLook.chipSpacing
                anchors.left: parent.left
                anchors.leftMargin: IslandCalculatorLook.tapeGap
                anchors.verticalCenter: parent.verticalCenter
                text: row.record.expression
                textFormat: Text.PlainText
                font.pixelSize: IslandCalculatorLook.tapeFont
                font.weight: Font.Medium
                color: ThemeColours.withAlpha(ThemeColours.islandText, 0.4)
                elide: Text.ElideLeft
                horizontalAlignment: Text.AlignRight
                maximumLineCount: 1
            }
        }
    }

    // The copy button over the row's leading gap, while the pointer is over the row.
    Item {
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: copyButton.implicitWidth
        height: copyButton.implicitHeight
        opacity: hover.hovered ? 1 : 0
        visible: opacity > 0
        enabled: hover.hovered

        Behavior on opacity {
            NumberAnimation {
                duration: 120
                easing.type: Easing.OutQuad
            }
        }

        IslandButton {
            id: copyButton

            anchors.fill: parent
            kind: IslandButtonStyle.Rounded
            cornerRadius: IslandCalculatorLook.tapeCopyRadius
            Accessible.name: qsTr("Copy Result")
            onClicked: row.copy()

            contentItem: Item {
                implicitWidth: IslandCalculatorLook.tapeCopyWidth
                implicitHeight: IslandCalculatorLook.tapeRowHeight

                SymbolIcon {
                    anchors.centerIn: parent
                    symbol: "doc.on.doc"
                    size: IslandCalculatorLook.tapeCopySymbol
                    weight: Font.DemiBold
                    color: copyInk.color

                    // Half white at rest, white under the pointer, over the button's hover fade.
                    IslandHoverColor {
                        id: copyInk

                        resting: ThemeColours.withAlpha(ThemeColours.islandText, 0.5)
                        hovered: ThemeColours.islandText
                    }
                }
            }

            HoverToolTip {
                control: copyButton
                hovering: copyButton.hovered
                text: qsTr("Copy Result")
            }
        }
    }
}
