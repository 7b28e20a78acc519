// A setting's switch beside its title and, when given, a caption under the title.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

RowLayout {
    id: row

    property string title
    property string caption
    property bool checked
    signal toggled(bool checked)

    Layout.fillWidth: true

    SettingsLabel {
        Layout.fillWidth: true
        title: row.title
        caption: row.caption
    }
    Switch {
        id: switchControl

        Accessible.name: row.title
        Accessible.ignored: !switchControl.enabled
        // Assistive tools flip it as a click does.
        Accessible.onToggleAction: {
            toggle()
            row.toggled(checked)
        }
        checked: row.checked
        onToggled: row.toggled(checked)
    }
}
