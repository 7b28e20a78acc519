// The microphone check: the level meter beside "Test" / "Stop", and under them why a test ended by
// itself. A test stops when the control goes or its window is closed.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

ColumnLayout {
    id: control

    required property MicrophoneLevelTestModel test

    spacing: ThemeMetrics.spacingXs
    Component.onDestruction: control.test.disappeared()

    Connections {
        target: control.Window.window

        function onVisibleChanged() {
            if (!control.Window.window.visible)
                control.test.disappeared()
        }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: SettingsWindowTheme.meterSpacing

        LevelMeter {
            test: control.test
            Accessible.role: Accessible.Indicator
            Accessible.name: qsTr("Input level meter")
        }
        PushButton {
            text: control.test.buttonTitle
            font.pixelSize: ThemeType.fontCallout
            onClicked: control.test.toggleTest()
        }
    }
    Text {
        Layout.alignment: Qt.AlignRight
        Layout.maximumWidth: 300
        visible: control.test.failure !== ""
        text: control.test.failure
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignRight
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.failure
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
