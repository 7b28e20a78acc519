// The settings section that chooses which text engine serves one feature: a picker of the
// on-device model and the remote models, with a header and a footer of the page's own.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Dictation
import Korvane.Ui

SettingsSection {
    id: section

    required property EnginePickerModel picker

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: qsTr("Engine")
            font.pixelSize: ThemeType.fontBody
            color: ThemeColours.textPrimary
        }
        SettingsPicker {
            Layout.preferredWidth: 220
            Accessible.name: qsTr("Engine")
            model: section.picker.options
            textRole: "label"
            currentIndex: section.picker.selectedIndex
            font.pixelSize: ThemeType.fontBody
            onActivated: index => section.picker.choose(index)
        }
    }
}
