// A setting's switch beside its title and, when given, a caption under the title. The two are
// anchored rather than laid out in a row: a row layout keeps the switch where the first pass put
// it when the wrapped caption then makes the row shorter, which left it below its row.
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Korvane.Ui

Item {
    id: row

    property string title
    property string caption
    property bool checked
    signal toggled(bool checked)

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + ThemeMetrics.spacingXs + switchControl.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, switchControl.implicitHeight)

    SettingsLabel {
        id: label

        anchors.left: parent.left
        anchors.right: switchControl.left
        anchors.rightMargin: ThemeMetrics.spacingXs
        anchors.verticalCenter: parent.verticalCenter
        title: row.title
        caption: row.caption
    }
    SettingsSwitch {
        id: switchControl

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        Accessible.name: row.title
        checked: row.checked
        onToggled: row.toggled(checked)
    }
}
