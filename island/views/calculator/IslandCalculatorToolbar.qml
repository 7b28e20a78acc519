// The calculator display's toolbar: the typing chip, then paste, copy and Insert, then the trash
// button, or in their place the red "Clear History" confirmation. Where the width is short the
// Insert button loses its title first, then the chip its own.
// The content items it gives its controls carry ids and so are made at once, not deferred.
// qmllint disable deferred-property-id
import QtQuick
import QtQuick.Controls
import Korvane.Island
import Korvane.Ui

Item {
    id: toolbar

    required property IslandCalculatorPageModel calculator
    // The widths of the two titles with their gaps, for the layout that fits.
    readonly property real chipTitleWidth: chipTitleMetrics.advanceWidth + IslandCalculatorLook.chipSpacing
                                           + 2 * IslandCalculatorLook.chipPadding
    readonly property real insertTitleWidth: insertTitleMetrics.advanceWidth + IslandCalculatorLook.chipSpacing
                                             + 2 * IslandCalculatorLook.chipPadding
                                             - 2 * IslandCalculatorLook.insertPadding
    readonly property real bareWidth: 5 * IslandCalculatorLook.toolbarHeight + 4 * IslandCalculatorLook.toolbarSpacing
                                      + 2 * IslandCalculatorLook.insertPadding
    readonly property bool chipTitled: width >= bareWidth + chipTitleWidth
    readonly property bool insertTitled: width >= bareWidth + chipTitleWidth + insertTitleWidth

    TextMetrics {
        id: chipTitleMetrics

        font.pixelSize: IslandCalculatorLook.chipFont
        font.weight: Font.DemiBold
        text: toolbar.calculator.chipTitle
    }
    TextMetrics {
        id: insertTitleMetrics

        font.pixelSize: IslandCalculatorLook.chipFont
        font.weight: Font.DemiBold
        text: qsTr("Insert")
    }

    // The typing chip.
    IslandButton {
        id: chip

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        kind: IslandButtonStyle.Capsule
        Accessible.name: toolbar.calculator.chipTitle
        HoverToolTip {
            control: chip
            hovering: chip.hovered
            text: toolbar.calculator.chipTooltip
            delay: 0
        }
        onClicked: toolbar.calculator.toggleTyping()

        contentItem: Rectangle {
            implicitWidth: Math.max(IslandCalculatorLook.toolbarHeight,
                                    chipFace.implicitWidth + (toolbar.chipTitled ? 2 * IslandCalculatorLook.chipPadding : 0))
            implicitHeight: IslandCalculatorLook.toolbarHeight
            radius: height / 2
            color: toolbar.calculator.typing ? IslandCalculatorLook.accent : ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.08)

            Row {
                id: chipFace

                readonly property color ink: toolbar.calculator.typing ? ThemeColours.islandFill : ThemeColours.withAlpha(ThemeColours.islandText, 0.6)

                anchors.centerIn: parent
                spacing: IslandCalculatorLook.chipSpacing

                IslandSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    symbol: toolbar.calculator.chipSymbol
                    size: IslandCalculatorLook.chipSymbol
                    weight: Font.Bold
                    color: chipFace.ink
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: toolbar.chipTitled
                    text: toolbar.calculator.chipTitle
                    textFormat: Text.PlainText
                    font.pixelSize: IslandCalculatorLook.chipFont
                    font.weight: Font.DemiBold
                    color: chipFace.ink
                    maximumLineCount: 1
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: IslandCalculatorLook.toolbarSpacing

        IslandCalculatorToolButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !toolbar.calculator.confirmingClear
            symbol: "doc.on.clipboard"
            help: qsTr("Paste a Number (Ctrl+V)")
            onClicked: toolbar.calculator.paste()
        }
        IslandCalculatorToolButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !toolbar.calculator.confirmingClear
            symbol: "doc.on.doc"
            help: qsTr("Copy Result (Ctrl+C)")
            onClicked: toolbar.calculator.copy()
        }

        // Insert: types the result into the application the user works in.
        IslandButton {
            id: insert

            anchors.verticalCenter: parent.verticalCenter
            visible: !toolbar.calculator.confirmingClear
            enabled: toolbar.calculator.insertEnabled
            kind: IslandButtonStyle.Capsule
            Accessible.name: qsTr("Insert")
            HoverToolTip {
                control: insert
                hovering: insert.hovered
                text: toolbar.calculator.insertTooltip
                delay: 0
            }
            onClicked: toolbar.calculator.insert()

            contentItem: Rectangle {
                implicitWidth: insertFace.implicitWidth
                               + 2 * (toolbar.insertTitled ? IslandCalculatorLook.chipPadding : IslandCalculatorLook.insertPadding)
                implicitHeight: IslandCalculatorLook.toolbarHeight
                radius: height / 2
                color: ThemeColours.withAlpha(ThemeColours.islandHighlight, 0.1)
                opacity: insert.enabled ? 1 : 0.4

                Row {
                    id: insertFace

                    anchors.centerIn: parent
                    spacing: IslandCalculatorLook.chipSpacing

                    IslandSymbol {
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "text.insert"
                        size: IslandCalculatorLook.chipSymbol
                        weight: Font.Bold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: toolbar.insertTitled
                        text: qsTr("Insert")
                        textFormat: Text.PlainText
                        font.pixelSize: IslandCalculatorLook.chipFont
                        font.weight: Font.DemiBold
                        color: ThemeColours.withAlpha(ThemeColours.islandText, 0.85)
                        maximumLineCount: 1
                    }
                }
            }
        }

        IslandCalculatorToolButton {
            anchors.verticalCenter: parent.verticalCenter
            visible: !toolbar.calculator.confirmingClear
            enabled: toolbar.calculator.clearEnabled
            opacity: enabled ? 1 : 0.4
            symbol: "trash"
            help: qsTr("Clear History")
            onClicked: toolbar.calculator.askClear()
        }
    }

    // The confirmation in the trash button's place; pressed, it goes at once.
    IslandConfirmationReveal {
        id: confirmation

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        shown: toolbar.calculator.confirmingClear

        IslandButton {
            id: confirm

            kind: IslandButtonStyle.Capsule
            Accessible.name: qsTr("Clear History")
            onClicked: {
                confirmation.goAtOnce()
                toolbar.calculator.confirmClear()
            }

            contentItem: Rectangle {
                implicitWidth: confirmTitle.implicitWidth + 2 * IslandCalculatorLook.confirmPadding
                implicitHeight: IslandCalculatorLook.toolbarHeight
                radius: height / 2
                color: IslandCalculatorLook.confirmRed

                Text {
                    id: confirmTitle

                    anchors.centerIn: parent
                    text: qsTr("Clear History")
                    textFormat: Text.PlainText
                    font.pixelSize: IslandCalculatorLook.chipFont
                    font.weight: Font.DemiBold
                    color: ThemeColours.islandText
                    maximumLineCount: 1
                }
            }
        }
    }
}
