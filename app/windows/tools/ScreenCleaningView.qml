// One black screen-cleaning panel: the cleaning guide in its middle, faded out while the keyboard
// is quiet (a click on the black brings it back). Its hint says to hold Esc, to keep holding while
// Escape is down (the island's Escape ring fills round the Esc key over the two seconds that end
// cleaning), and to hold longer after a hold let go too early, each new hint cross-fading with
// the last over 0.2 s; "Done" ends cleaning.
import QtQuick
import QtQuick.Layouts
import Korvane.App
import Korvane.Island
import Korvane.Ui

Rectangle {
    id: panel

    required property ScreenCleaningViewModel viewModel

    implicitWidth: 1024
    implicitHeight: 640
    color: ScreenCleaningTheme.fill

    MouseArea {
        anchors.fill: parent
        Accessible.ignored: true
        onClicked: panel.viewModel.clickedOutside()
    }

    ColumnLayout {
        objectName: "guide"

        anchors.centerIn: parent
        spacing: 0
        // The faded guide takes no clicks (they reach the black area behind it), and once it has
        // faded it leaves the scene, and with it what assistive tools read.
        visible: opacity > 0
        opacity: panel.viewModel.showsGuide ? 1 : 0
        enabled: panel.viewModel.showsGuide

        // Over 0.25 s as it comes back and 1 s as it fades: by where the fade goes, which the
        // Behavior knows before it starts (the model's state may be read too late).
        Behavior on opacity {
            id: guideFade

            NumberAnimation {
                duration: guideFade.targetValue > 0 ? 250 : 1000
                easing.type: Easing.InOutQuad
            }
        }

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 76
            implicitHeight: 76
            radius: height / 2
            color: ScreenCleaningTheme.symbolCircle
            Accessible.ignored: true

            SymbolIcon {
                anchors.centerIn: parent
                symbol: "sparkles"
                size: 30
                weight: Font.Medium
                color: ThemeColours.keyboardLockBlue
            }
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ScreenCleaningTheme.symbolGap
            text: qsTr("Screen Cleaning")
            textFormat: Text.PlainText
            font.pixelSize: ScreenCleaningTheme.titleSize
            font.weight: Font.DemiBold
            color: ScreenCleaningTheme.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingXl
            Layout.maximumWidth: 460
            text: qsTr("The keyboard is locked and the screen is dark, so you can wipe both clean. Smudges show up best on black.")
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            lineHeight: 1.2
            font.pixelSize: ScreenCleaningTheme.descriptionSize
            font.weight: Font.Medium
            color: ScreenCleaningTheme.description
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ScreenCleaningTheme.hintGap
            spacing: ThemeMetrics.spacingXl
            Accessible.role: Accessible.StaticText
            Accessible.name: panel.viewModel.hint

            Item {
                width: ScreenCleaningTheme.escapeKey
                height: ScreenCleaningTheme.escapeKey
                Accessible.ignored: true

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: ScreenCleaningTheme.keyCircle
                    border.width: 1
                    border.color: panel.viewModel.escapeHeld ? "transparent"
                                                              : ScreenCleaningTheme.keyRing
                }
                Text {
                    anchors.centerIn: parent
                    text: qsTr("esc")
                    textFormat: Text.PlainText
                    font.pixelSize: ThemeType.fontCallout
                    font.weight: Font.DemiBold
                    color: ScreenCleaningTheme.text
                }
                IslandKeyboardLockEscapeRing {
                    objectName: "escapeRing"
                    visible: panel.viewModel.escapeHeld
                    diameter: ScreenCleaningTheme.escapeKey
                    lineWidth: ScreenCleaningTheme.escapeRingLine
                    color: ThemeColours.keyboardLockBlue
                    source: panel.viewModel
                }
            }
            // The hint: a new one fades in over the last as that fades out, and the line takes
            // the new one's width, both over 0.2 s.
            Item {
                id: hint

                objectName: "hint"
                readonly property string asked: panel.viewModel.hint
                // The hint on show, in its colour.
                property string current
                property color currentColour

                function show() {
                    hint.current = panel.viewModel.hint
                    hint.currentColour = panel.viewModel.hintTinted ? ThemeColours.keyboardLockBlue
                                                                    : ScreenCleaningTheme.hint
                }

                anchors.verticalCenter: parent.verticalCenter
                width: hintText.implicitWidth
                height: hintText.implicitHeight

                Component.onCompleted: show()
                onAskedChanged: {
                    // The first hint shows at once.
                    if (hint.current === "")
                        return hint.show()
                    leavingText.text = hint.current
                    leavingText.color = hint.currentColour
                    crossFade.restart()
                    hint.show()
                }

                Behavior on width {
                    enabled: crossFade.running

                    NumberAnimation {
                        duration: ScreenCleaningTheme.hintChange
                        easing.type: Easing.InOutQuad
                    }
                }

                Text {
                    id: leavingText

                    objectName: "leavingHint"
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    opacity: 0
                    font.pixelSize: ScreenCleaningTheme.hintSize
                    font.weight: Font.DemiBold
                }
                Text {
                    id: hintText

                    objectName: "hintText"
                    text: hint.current
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font.pixelSize: ScreenCleaningTheme.hintSize
                    font.weight: Font.DemiBold
                    color: hint.currentColour
                }

                ParallelAnimation {
                    id: crossFade

                    NumberAnimation {
                        target: hintText
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: ScreenCleaningTheme.hintChange
                        easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        target: leavingText
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: ScreenCleaningTheme.hintChange
                        easing.type: Easing.InOutQuad
                    }
                }
            }
        }
        Rectangle {
            id: doneButton

            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: ThemeMetrics.spacingXxxl
            implicitWidth: Math.max(120, doneLabel.implicitWidth + 60)
            implicitHeight: 36
            radius: height / 2
            color: doneArea.pressed ? ScreenCleaningTheme.textSecondary : ScreenCleaningTheme.text
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Done")
            Accessible.onPressAction: panel.viewModel.finish()

            Text {
                id: doneLabel

                anchors.centerIn: parent
                text: qsTr("Done")
                textFormat: Text.PlainText
                font.pixelSize: ScreenCleaningTheme.hintSize
                font.weight: Font.DemiBold
                color: ScreenCleaningTheme.fill
            }
            MouseArea {
                id: doneArea

                anchors.fill: parent
                onClicked: panel.viewModel.finish()
            }
        }
    }
}
