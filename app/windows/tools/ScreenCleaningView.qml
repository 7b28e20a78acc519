// One black screen-cleaning panel: the cleaning guide in its middle, faded out while the keyboard
// is quiet (a click on the black brings it back). Its hint says to hold Esc, to keep holding while
// Escape is down (a ring fills round the Esc key), and to hold longer after a hold let go too
// early; "Done" ends cleaning.
import QtQuick
import QtQuick.Layouts
import Korvane.App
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
        anchors.centerIn: parent
        spacing: 0
        opacity: panel.viewModel.showsGuide ? 1 : 0
        // The faded guide takes no clicks: they reach the black area behind it.
        enabled: panel.viewModel.showsGuide

        Behavior on opacity {
            NumberAnimation {
                duration: panel.viewModel.showsGuide ? 250 : 1000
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
            Accessible.name: hintText.text

            Item {
                width: 40
                height: 40
                Accessible.ignored: true

                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: ScreenCleaningTheme.keyCircle
                    border.width: panel.viewModel.escapeHeld ? 2.5 : 1
                    border.color: panel.viewModel.escapeHeld ? ThemeColours.keyboardLockBlue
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
            }
            Text {
                id: hintText

                anchors.verticalCenter: parent.verticalCenter
                text: panel.viewModel.hint
                textFormat: Text.PlainText
                maximumLineCount: 1
                font.pixelSize: ScreenCleaningTheme.hintSize
                font.weight: Font.DemiBold
                color: panel.viewModel.letGoEarly && !panel.viewModel.escapeHeld
                       ? ThemeColours.keyboardLockBlue : ScreenCleaningTheme.hint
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
