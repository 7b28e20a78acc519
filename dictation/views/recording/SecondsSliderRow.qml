// One seconds slider of the Recording page: its title, the value in seconds, a slider in tenths
// and a reset button.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

ColumnLayout {
    id: row

    property string title
    property string valueText
    property real value
    property real from
    property real to
    property string caption
    signal moved(real value)
    signal reset

    spacing: ThemeMetrics.spacingXs

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontBody
            color: row.enabled ? ThemeColours.textPrimary : ThemeColours.textTertiary
        }
        Text {
            text: row.valueText
            textFormat: Text.PlainText
            font.pixelSize: ThemeType.fontCallout
            color: ThemeColours.textSecondary
        }
        SettingsSlider {
            Layout.preferredWidth: SettingsWindowTheme.secondsSliderWidth
            Accessible.name: row.title
            from: row.from
            to: row.to
            stepSize: 0.1
            snapMode: Slider.SnapAlways
            value: row.value
            onMoved: row.moved(value)
        }
        ResetButton {
            onClicked: row.reset()
        }
    }
    Text {
        Layout.fillWidth: true
        text: row.caption
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font.pixelSize: ThemeType.fontCaption
        color: ThemeColours.textSecondary
    }
}
